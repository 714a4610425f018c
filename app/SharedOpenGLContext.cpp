/*
 * Defines the constructor and destructor out of line, both as compiler-generated defaults.
 */
#include "SharedOpenGLContext.h"

SharedOpenGLContext::SharedOpenGLContext() = default;

SharedOpenGLContext::~SharedOpenGLContext() = default;
