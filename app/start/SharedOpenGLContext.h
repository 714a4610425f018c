#pragma once

#include <QOpenGLContext>

// The process's global OpenGL share context. At most one exists; it has no
// parent and lives until the process ends, since every OpenGL context made
// later (scene graph, web engine) may share with it.
class SharedOpenGLContext : public QOpenGLContext
{
    Q_OBJECT

public:
    SharedOpenGLContext();
    ~SharedOpenGLContext() override;
};
