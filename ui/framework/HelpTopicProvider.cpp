/*
 * Defines the defaulted destructor, which has no cleanup code of its own.
 */
#include "HelpTopicProvider.h"

HelpTopicProvider::~HelpTopicProvider() = default;
