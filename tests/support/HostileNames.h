#pragma once

// Names and texts from outside that try to be more than text: markup that
// loads an image over the network or from a file, adds lines or headings,
// right-to-left overrides, a line break and a name of a megabyte. A local
// listener and a watched image file tell whether anything tried to load
// them; check() walks a page and says what went wrong.
//
//   HostileNames hostile;
//   QVERIFY(hostile.isValid());
//   provider.changeAccount({{"contacts", hostile.contacts()}, …});
//   … load the page …
//   QVERIFY2(hostile.check(page, &shown).isEmpty(), …); QVERIFY(shown > 0);

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

class QQuickItem;

class HostileNames
{
public:
    HostileNames();
    ~HostileNames();
    HostileNames(const HostileNames &) = delete;
    HostileNames &operator=(const HostileNames &) = delete;

    // The listener listens and the image file is watched.
    bool isValid() const;

    // An image address on the listener, and the watched image file's.
    QUrl listenerUrl() const;
    QUrl imageFileUrl() const;

    // The display names, in the order of contacts().
    QStringList names() const { return m_names; }
    // Provider contacts with those names (ids "h-1" …), each with a busy-lamp line.
    QJsonArray contacts() const;
    // Provider presence requests with those names.
    QJsonArray presenceRequests() const;
    // Provider call history: a call with each contact, and a chat whose
    // text and a call whose name are hostile too.
    QJsonArray history() const;

    // Empty when no request reached the listener, the image file was not
    // opened, and every text item below root (visible or not) that shows a
    // hostile text shows it as one line of plain text, without bidirectional
    // overrides and cut to a screen's length. Otherwise what went wrong.
    // shown counts the text items that show a hostile text. Without a root
    // only the listener and the file are looked at.
    QString check(QQuickItem *root, int *shown = nullptr);

    // Whether text carries one of the hostile names' marks.
    static bool isHostile(const QString &text);

private:
    void collect(QQuickItem *item, QStringList *faults, int *shown) const;

    QTcpServer m_listener;
    QTemporaryDir m_folder;
    QString m_imagePath;
    int m_watch = -1;
    int m_watchDescriptor = -1;
    QStringList m_names;
};
