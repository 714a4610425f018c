#pragma once

#include <QString>
#include <QtGlobal>

class QLibrary;

// A library module that lives beside the program and is loaded on first use,
// then kept for the life of the process. Work that pulls in large libraries
// sits in such modules, so that a start which does not need it never maps
// and relocates those libraries.
class ProgramModule
{
public:
    // fileName: the module's file name beside the program; buildPath: where
    // the build tree holds it, for tests that run from their own folders
    // (empty when there is none).
    ProgramModule(const char *fileName, const char *buildPath);
    ~ProgramModule();

    ProgramModule(const ProgramModule &) = delete;
    ProgramModule &operator=(const ProgramModule &) = delete;

    QString path() const;
    // The exported function name of the module, loading the module on the
    // first call; null when the module or the function is missing.
    QFunctionPointer function(const char *name);

private:
    const char *m_fileName;
    const char *m_buildPath;
    QLibrary *m_library = nullptr;
};
