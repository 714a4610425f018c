#pragma once

// The account's rules for the files of its chats. May this file be sent? A
// file whose name ends in one of the provider's prohibited extensions (client
// configuration 211) is refused. Where does a received file go? Into the
// download folder. GUI thread.

#include <QObject>
#include <QPointer>
#include <QStringList>

class CoreConfiguration;

class CoreFilePolicy : public QObject
{
    Q_OBJECT

public:
    // The client configuration that lists the prohibited extensions: a list
    // of texts, or one text with ";", "," or blanks between them.
    static constexpr int ProhibitedExtensionsId = 211;

    explicit CoreFilePolicy(CoreConfiguration *configuration, QObject *parent = nullptr);
    ~CoreFilePolicy() override;

    // The prohibited extensions as the provider wrote them (dots and blanks
    // around each taken off, empty ones dropped), read anew on every call.
    QStringList prohibitedExtensions() const;
    // Whether a file of this name (a path is fine) may be sent: not when its
    // name is empty or ends, case ignored, in "." and a prohibited
    // extension. Trailing dots and blanks, which some systems drop from a
    // name, do not hide the extension.
    bool isFileAllowed(const QString &fileName) const;
    // Where received files go unless the user picks another folder: the
    // desktop's download folder (made when a file goes there), else the
    // home folder.
    static QString downloadFolder();

private:
    QPointer<CoreConfiguration> m_configuration;
};
