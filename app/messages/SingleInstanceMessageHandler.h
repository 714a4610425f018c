#pragma once

// Turns the message of a second start into what the running client does:
// "activate!" raises the main window; otherwise the message is cut into
// pieces before each message separator, and each piece becomes a command, a
// link to open or a pending command (CommandLineTexts). Texts taken from the
// message are unescaped (HandOverText) before they are handed on.
//
// A pending command runs to the end of the whole message: the rest of the
// command line after its marker belongs to it. One message hands over at
// most one pending command, however many pieces would find it.
//
// The work grows linearly with the message: the markers are looked up once
// per message, and only the first pieces are logged one by one. A link
// reaches fileUrlRequested as the address it names (HandOverText::
// linkAddress); one that is not a well-formed address is dropped. Only the
// first MaximumLinksPerMessage links of a message are handled: each may open
// something or write a record, and one message must not flood the log. The
// links left over are counted in one record.

#include <QObject>
#include <QStringList>

class QUrl;

class SingleInstanceMessageHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumLinksPerMessage = 16;

    explicit SingleInstanceMessageHandler(QObject *parent = nullptr);
    ~SingleInstanceMessageHandler() override;

    // The pieces of a message: the text before the first separator, then
    // each separator with the text up to the next one. A message without a
    // separator is one piece.
    static QStringList cutIntoPieces(const QString &message);

public slots:
    void handleMessage(const QString &message);

signals:
    void activationRequested();
    void commandRequested(const QString &command);
    void fileUrlRequested(const QUrl &url);
    void pendingCommandRequested(const QString &command);
};
