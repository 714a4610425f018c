/*
 * Defines the constructor and destructor, which add nothing to QOpenGLContext's own.
 */
#include "app/start/SharedOpenGLContext.h"

SharedOpenGLContext::SharedOpenGLContext() = default;

SharedOpenGLContext::~SharedOpenGLContext() = default;
