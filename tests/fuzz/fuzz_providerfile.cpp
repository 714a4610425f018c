// Fuzz harness of the provider file reader: any bytes in a provider file
// load or are refused without a crash. A refusal names a reason, keeps the
// directory it had and never quotes the file; what a load accepts answers
// every question the core asks of it, and every account signs in with its
// own password only. What the file's outline takes, the full JSON parser
// takes as well: the provider reads an account's people from it later.

#include "commscore/directory/ProviderDirectory.h"
#include "commscore/directory/ProviderFileOutline.h"
#include "platform/LogSystem.h"
#include "platform/OutsideText.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_providerfile: %s\n", what);
        std::abort();
    }
}

// A small file that always loads, to see that a refused one leaves it.
const QByteArray knownGood = R"({"accounts":[{"userName":"known@fuzz.test","password":"known-pw"}]})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir *folder = [] {
        // Entries that are skipped are the normal case here: no record for each one.
        LogSystem::setMinimumLevel(5);
        return new QTemporaryDir;
    }();
    const QString goodPath = QDir(folder->path()).filePath(QStringLiteral("good.json"));
    const QString path = QDir(folder->path()).filePath(QStringLiteral("provider.json"));
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    for (const auto &file : {std::make_pair(goodPath, knownGood), std::make_pair(path, input)}) {
        QFile out(file.first);
        require(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(file.second) == file.second.size(),
                "cannot write the input");
    }

    ProviderFileOutline outline;
    const bool outlined = outline.read(input);
    if (outlined) {
        QJsonParseError parseError;
        QJsonDocument::fromJson(input, &parseError);
        require(parseError.error == QJsonParseError::NoError, "the outline took what the parser refuses");
    }
    // Skimming the people reads no byte beyond the text, and where the
    // whole file is sound it finds the members the checking pass finds.
    ProviderFileOutline skimmed;
    if (skimmed.read(input, {"contacts", "history"}) && outlined) {
        require(skimmed.accounts().size() == outline.accounts().size(), "the skim found other accounts");
        for (int i = 0; i < outline.accounts().size(); ++i) {
            const QVector<ProviderFileOutline::Member> &a = outline.accounts().at(i).members;
            const QVector<ProviderFileOutline::Member> &b = skimmed.accounts().at(i).members;
            require(a.size() == b.size(), "the skim found other members");
            for (int j = 0; j < a.size(); ++j)
                require(a.at(j).begin == b.at(j).begin && a.at(j).end == b.at(j).end, "the skim ended a member elsewhere");
        }
    }

    // Condensed a piece at a time, the file is accepted exactly where the
    // skim accepts it whole, and the members kept are the same.
    {
        const QVector<QByteArray> names{"contacts", "history"};
        ProviderFileCondenser condenser(names);
        const int piece = 1 + (size > 0 ? data[0] % 97 : 0);
        for (int at = 0; at < input.size(); at += piece)
            condenser.add(input.constData() + at, std::size_t(qMin(piece, input.size() - at)));
        QByteArray condensed;
        ProviderFileOutline fromCondensed;
        if (condenser.finish(&condensed) && fromCondensed.read(condensed, names)) {
            ProviderFileOutline whole;
            require(whole.read(input, names), "the condensed file was taken where the skim refuses the file");
            require(ProviderFileOutline::objectOf(condensed, fromCondensed.members())
                        == ProviderFileOutline::objectOf(input, whole.members()),
                    "the condensed file has other top-level members");
            require(fromCondensed.accounts().size() == whole.accounts().size(), "the condensed file has other accounts");
        }
    }

    ProviderDirectory directory;
    QString error;
    require(directory.load(goodPath, &error), "the known good file was refused");
    if (!directory.load(path, &error)) {
        require(!error.isEmpty(), "a refused file has no reason");
        require(directory.source() == goodPath && directory.hasAccount(QStringLiteral("known@fuzz.test")),
                "a refused file changed the directory");
        // Contents may hold passwords: the reason quotes none of them.
        require(input.size() < 8 || !error.toUtf8().contains(input.left(qMin(input.size(), 64))),
                "the reason quotes the file");
        return 0;
    }
    require(directory.source() == path, "a loaded file is not the source");
    require(directory.stepDelayMs() >= 0, "a negative step delay");

    // Every account the file names answers; the core asks all of these.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
    const QJsonArray accounts = QJsonDocument::fromJson(input).object().value(QStringLiteral("accounts")).toArray();
    for (const QJsonValue &entry : accounts) {
        const QJsonObject account = entry.toObject();
        const QString userName = account.value(QStringLiteral("userName")).toString();
        const QString password = account.value(QStringLiteral("password")).toString();
        if (!directory.hasAccount(userName))
            continue;
        directory.displayName(userName);
        directory.rooms(userName);
        directory.contacts(userName);
        directory.presenceRequests(userName);
        directory.pickupText(userName);
        directory.accountConfiguration(userName);
        directory.accountContext(userName);
        directory.timeline(userName, now);
        // A thread's messages and files are in time order, each of them
        // from a member or the user, never longer than the caps allow.
        for (const ProviderChatThreads::Thread &thread : directory.chatThreads(userName, now)) {
            require(thread.members.contains(thread.contactId), "a chat's contact is no member");
            require(thread.messages.size() <= ProviderChatThreads::MaximumMessages, "a chat has too many messages");
            for (int i = 0; i < thread.messages.size(); ++i) {
                const CoreChatMessage &message = thread.messages.at(i);
                require(i == 0 || thread.messages.at(i - 1).time <= message.time, "chat messages out of order");
                require(message.senderId.isEmpty() == (message.direction == CoreChatMessage::Outgoing)
                            && (message.senderId.isEmpty() || thread.members.contains(message.senderId)),
                        "a chat message from no member");
                require(message.text.size() <= OutsideText::MaximumTextLength, "a chat message is not capped");
            }
        }
        QString canonical;
        if (directory.checkCredentials(userName, password, &canonical)) {
            require(directory.hasAccount(canonical), "a signed-in user name has no account");
            require(!directory.checkCredentials(userName, password + QLatin1Char('x'), nullptr),
                    "a wrong password signed in");
        }
    }
    require(!directory.checkCredentials(QStringLiteral("nobody@fuzz.test"), QString(), nullptr),
            "an unknown user signed in");
    return 0;
}
