/*
 * Defines the virtual destructor that lets implementations be deleted through the interface.
 */
#include "ui/framework/images/HelpTopicProvider.h"

HelpTopicProvider::~HelpTopicProvider() = default;
