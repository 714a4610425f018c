#include "app/start/ProgramModule.h"

#include "platform/Log.h"
#include "platform/ModulePath.h"

#include <QFileInfo>
#include <QLibrary>

ProgramModule::ProgramModule(const char *fileName, const char *buildPath)
    : m_fileName(fileName)
    , m_buildPath(buildPath)
{
}

// Deleting the handle leaves the library loaded (and it is marked never to
// unload): code of the module may still run, as a web engine cannot be
// unloaded once it ran and a registered type keeps its meta object.
ProgramModule::~ProgramModule()
{
    delete m_library;
}

QString ProgramModule::path() const
{
    return modulePath(m_fileName, m_buildPath);
}

QFunctionPointer ProgramModule::function(const char *name)
{
    if (!m_library) {
        m_library = new QLibrary(path());
        m_library->setLoadHints(QLibrary::PreventUnloadHint);
        // The reason leaves the folder out: it can hold the user's name.
        if (!m_library->load())
            LOG(3) << "The module" << m_fileName << "did not load:"
                   << m_library->errorString().replace(QFileInfo(m_library->fileName()).absolutePath(),
                                                       QStringLiteral("<folder>"));
    }
    return m_library->isLoaded() ? m_library->resolve(name) : nullptr;
}
