// The "avatars" provider: the default icon names, which core object answers
// a key, the circle mask of the software renderer, and the singleton; the
// window grab provider: fresh addresses and a provider made again after an
// engine deleted it; and a page that loads from both.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreItem.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/presence/CorePresence.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceRef.h"
#include "commscore/session/CoreSession.h"
#include "ui/framework/images/AvatarImageProvider.h"
#include "qml/LumerisResources.h"
#include "ui/framework/images/WindowGrabImageProvider.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlHelper.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QThread>
#include <QUuid>

#include <memory>

class tst_ImageProviders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void defaultIconNames_data();
    void defaultIconNames();
    void lookups_data();
    void lookups();
    void ownPictureOfTheAccount();
    void providerContactsOfTheAccount_data();
    void providerContactsOfTheAccount();
    void avatarsAreDrawnAtTheSizeAsked();
    void avatarsOnTheImageThread();
    void historyAndLampPictures_data();
    void historyAndLampPictures();
    void mask_data();
    void mask();
    void instanceFollowsTheProvider();
    void grabAddressesAreUnique();
    void grabProviderIsRemadeAfterDeletion();
    void pageLoadsFromProviders();

private:
    // Made in initTestCase() and kept for the whole run, since the expected icons are recoloured
    // whenever a test loads them.
    std::unique_ptr<UiStyle> m_style;
};

namespace {

// A photo in one plain colour: the colour tells which object answered, and the size of 8 x 8 tells
// whether the photo was scaled.
QPixmap solid(const QColor &colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return pixmap;
}

// The expected default icon, loaded by name through the same themed loader and with no size asked
// for.
QImage defaultIcon(const QString &name)
{
    return ThemedIconLoader::instance()->loadRecoloredImage(QStringLiteral("0/presence/") + name, nullptr,
                                                            QSize());
}

} // namespace

void tst_ImageProviders::initTestCase()
{
    // The default icons are recoloured in the style's colours.
    initialiseLumerisResources();
    m_style = std::make_unique<UiStyle>(true, nullptr);
}

void tst_ImageProviders::cleanup()
{
    // The renderer switch is global and mask() turns it on. Left on, it would cut the corners of
    // the pictures in later tests.
    CommsCore::set2dRendererEnabled(false);
}

void tst_ImageProviders::defaultIconNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    // The size segment moves behind the base name: "_large" and "avatar" give avatar_large.png.
    // Without a size segment the name ends in "regular".
    QTest::newRow("large avatar") << "default/_large/avatar" << "avatar_large.png";
    QTest::newRow("regular group") << "default/avatar_group" << "avatar_group_regular.png";
    QTest::newRow("mini mention") << "default/_mini/avatar_mention" << "avatar_mention_mini.png";
    QTest::newRow("small room") << "default/_small/avatar_room" << "avatar_room_small.png";
    QTest::newRow("large call only") << "default/_large/avatar_callonly" << "avatar_callonly_large.png";
    QTest::newRow("chat and space") << "default/_small/avatar_space" << "avatar_space_small.png";
    // An id that does not begin with "default/" gets the regular avatar, whatever size segment it
    // carries.
    QTest::newRow("contact key") << "alice@example.org/small" << "avatar_regular.png";
    QTest::newRow("names are case-sensitive") << "DEFAULT/_LARGE/AVATAR_GROUP" << "avatar_regular.png";
    // With no base name after the size, the size is dropped too: avatar_regular.png, not
    // avatar_large.png.
    QTest::newRow("size needs its base") << "default/_large/" << "avatar_regular.png";
}

void tst_ImageProviders::defaultIconNames()
{
    // The name is a pure function of the id, so no provider, service or presence is needed here.
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(AvatarImageProvider::defaultAvatarIconName(id), name);
    // Every name the pages can ask for is an icon of the resources.
    if (id.startsWith(QLatin1String("default/")))
        QVERIFY(!defaultIcon(name).isNull());
}

void tst_ImageProviders::lookups_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QColor>("colour"); // invalid: the default icon
    QTest::addColumn<QString>("icon");

    // The keys refer to the objects that lookups() builds. Each of them has its own colour, so a
    // wrong match shows as a wrong colour.
    QTest::newRow("item by key") << "ann@x" << QColor(Qt::red) << QString();
    // The key ends at the first plain slash.
    QTest::newRow("item by key, size segment ignored") << "ann@x/small" << QColor(Qt::red) << QString();
    // The item's own address is "b-item", so "bob" can be found only through field 31. The next
    // row does the same with field 78.
    QTest::newRow("item by attribute 31") << "bob" << QColor(Qt::green) << QString();
    QTest::newRow("item by attribute 78") << "cyd" << QColor(Qt::blue) << QString();
    QTest::newRow("presence source") << "dan" << QColor(Qt::yellow) << QString();
    QTest::newRow("presence handed over") << "eve" << QColor(Qt::magenta) << QString();
    // The item is found but has no presence, and the presence source does not know "nop" either,
    // so the handed-over presence answers.
    QTest::newRow("item without presence falls through") << "nop" << QColor(Qt::magenta) << QString();
    // lookups() adds a black presence named "DEFAULT"; the icon proves that it was not asked.
    QTest::newRow("default in capitals is not looked up") << "DEFAULT" << QColor() << "avatar_regular.png";
    // The part before the first slash is empty. That gives the default icon and not the
    // handed-over presence.
    QTest::newRow("empty key is not looked up") << "/ann@x" << QColor() << "avatar_regular.png";
    // A presence with this key exists, in cyan. Three segments must bypass it, while the two
    // segments of the next row must find it.
    QTest::newRow("conversation, three segments") << "ConferaConversationId/c1/0.42" << QColor()
                                                  << "avatar_regular.png";
    QTest::newRow("conversation key, two segments") << "ConferaConversationId/c1" << QColor(Qt::cyan)
                                                    << QString();
    QTest::newRow("default group icon") << "default/avatar_group" << QColor() << "avatar_group_regular.png";
    // Pages encode the address; the image source hands it on as Qt Quick
    // does (delimiters stay encoded).
    const QUrl source(QStringLiteral("image://avatars/")
                      + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("sip:f/g#1?x@x")))
                      + QStringLiteral("/_regular/avatar"));
    // Scheme and authority are cut off, and mid(1) drops the leading slash. The slash inside the
    // address stays escaped as %2F, so the first plain slash still ends the key, and the provider
    // has to decode the key before it looks it up.
    QTest::newRow("encoded address") << source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1)
                                     << QColor(Qt::darkRed) << QString();
}

void tst_ImageProviders::lookups()
{
    QFETCH(QString, id);
    QFETCH(QColor, colour);
    QFETCH(QString, icon);

    CoreService service;
    CorePresenceSource presences;
    // Adds an item whose presence has a photo in the given colour. The item is returned so that a
    // caller can set further fields on it.
    auto addItem = [&](int itemId, const QString &address, const QColor &photo) {
        CoreItem *item = service.addItem(itemId, address, address);
        auto *presence = new CorePresence(address, address, item);
        presence->setAvatarPixmap(solid(photo));
        item->setPresenceSource(presence);
        return item;
    };
    addItem(1, QStringLiteral("ann@x"), Qt::red);
    addItem(2, QStringLiteral("b-item"), Qt::green)->setField(31, QStringLiteral("bob"));
    addItem(3, QStringLiteral("c-item"), Qt::blue)->setField(78, QStringLiteral("cyd"));
    // Has no presence on purpose, for the row that falls through.
    service.addItem(4, QStringLiteral("nop"), QStringLiteral("nop"));
    addItem(5, QStringLiteral("sip:f/g#1?x@x"), Qt::darkRed);
    presences.addPresence(QStringLiteral("dan"), QString())->setAvatarPixmap(solid(Qt::yellow));
    // A decoy: no row expects black, so any lookup of this key would fail the test.
    presences.addPresence(QStringLiteral("DEFAULT"), QString())->setAvatarPixmap(solid(Qt::black));
    presences.addPresence(QStringLiteral("ConferaConversationId"), QString())->setAvatarPixmap(solid(Qt::cyan));
    CorePresence handedOver(QStringLiteral("eve"), QString());
    handedOver.setAvatarPixmap(solid(Qt::magenta));

    // Declared after the service, the source and the handed-over presence, so it is destroyed
    // before them.
    AvatarImageProvider provider(CoreServiceRef(&service), &presences);
    provider.setPresence(&handedOver);
    QSize size;
    // No size is asked for, so a photo comes back in its own 8 x 8 pixels.
    const QImage image = provider.requestPixmap(id, &size, QSize()).toImage();
    QCOMPARE(size, image.size());
    if (colour.isValid()) {
        QCOMPARE(image.size(), QSize(8, 8));
        QCOMPARE(image.pixelColor(4, 4), colour);
    } else {
        // Both pictures need the same pixel format before they can be compared, and the way
        // through QPixmap may have changed it.
        QCOMPARE(image, defaultIcon(icon).convertToFormat(image.format()));
    }
}

void tst_ImageProviders::ownPictureOfTheAccount()
{
    CoreAccount account(QStringLiteral("ann.lee"), QStringLiteral("Ann Lee"), {}, {});
    // The provider gets the service and the presence source of the account itself, with nothing
    // added by the test.
    AvatarImageProvider provider(account.coreServiceRef(), account.presenceSource());
    QSize size;
    const QImage image = provider.requestPixmap(QStringLiteral("ann.lee/small"), &size, QSize()).toImage();
    // With no size asked for, the account's own picture comes back at 64 x 64.
    QCOMPARE(size, QSize(64, 64));
    QVERIFY(image != defaultIcon(QStringLiteral("avatar_regular.png")).convertToFormat(image.format()));
    // A blank picture would also differ from the default icon, so the middle must have been
    // painted.
    QVERIFY(image.pixelColor(32, 32).alpha() > 0);
}

void tst_ImageProviders::providerContactsOfTheAccount_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name"); // empty: the default icon

    QTest::newRow("by address") << "ana@lumeris.test" << "Ana Silva";
    QTest::newRow("by address, sized") << "ben@lumeris.test/small" << "Ben Okoye";
    // The id from the provider file leads to the same contact as its address does.
    QTest::newRow("by the contact's id") << "c-2" << "Ben Okoye";
    // A default icon is expected, so an unknown address must not produce initials.
    QTest::newRow("not a contact") << "zed@lumeris.test" << "";
}

// The provider file's contacts are items of the signed-in account with the
// core's presence: their avatars come from the core, without a presence
// source or a presence handed over.
void tst_ImageProviders::providerContactsOfTheAccount()
{
    QFETCH(QString, id);
    QFETCH(QString, name);

    CoreProcessGuard core;
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("provider.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Random for each run: it only has to be the same in the provider file and in signIn().
    const QString password = QUuid::createUuid().toString();
    file.write(QStringLiteral(R"({ "accounts": [ {
        "userName": "pictures@lumeris.test", "password": "%1",
        "contacts": [
          { "id": "c-1", "address": "ana@lumeris.test", "displayName": "Ana Silva", "presence": 12 },
          { "id": "c-2", "address": "ben@lumeris.test", "displayName": "Ben Okoye", "presence": 19 } ] } ] })")
                   .arg(password)
                   .toUtf8());
    // Closed first, so that the whole text is on disk when the core reads it.
    file.close();
    // Loaded before the session signs in, because the account and its contacts come from this
    // content.
    QVERIFY(CoreControl::loadProviderFile(file.fileName()));
    CoreControl::setStepInterval(0);
    QObject owner;
    auto *session = new CoreSession(&owner);
    const QDir data(CommsCore::dataDirectory());
    QVERIFY(session->start(data.filePath(QStringLiteral("session")), data.filePath(QStringLiteral("cache"))));
    QVERIFY(session->loginHandler()->signIn(QStringLiteral("pictures@lumeris.test"), password));
    // The account appears only after the sign-in has gone through the event loop.
    QTRY_VERIFY(session->account());

    // No presence source is passed, so the names can only come from the contacts of the account.
    AvatarImageProvider provider(session->account()->coreServiceRef(), nullptr);
    QSize size;
    const QImage image = provider.requestPixmap(id, &size, QSize()).toImage();
    // Contacts without a photo show their initials, 64 x 64 when no size is asked for. An empty
    // name stands for the default icon.
    const QImage expected = name.isEmpty() ? defaultIcon(QStringLiteral("avatar_regular.png"))
                                           : CorePresence::drawInitials(name, QSize(64, 64));
    QCOMPARE(image, expected.convertToFormat(image.format()));
    // The contacts' list items stay rows: a picture needs no object made
    // (the user's own item is the only one).
    QCOMPARE(session->account()->coreService()->findChildren<CoreItem *>(QString(), Qt::FindDirectChildrenOnly).size(),
             1);
}

// A contact without a photo gets its initials drawn at the size the page
// shows, not a large picture scaled down.
void tst_ImageProviders::avatarsAreDrawnAtTheSizeAsked()
{
    CorePresenceSource presences;
    presences.addPresence(QStringLiteral("ana@lumeris.test"), QStringLiteral("Ana Silva"));
    // The service reference is empty, so the presence source alone has to answer.
    AvatarImageProvider provider(CoreServiceRef(), &presences);
    // Two sizes from the same provider: a picture kept from the first request must not be handed
    // out for the second.
    for (const QSize &asked : {QSize(32, 32), QSize(20, 20)}) {
        QSize size;
        const QImage image = provider.requestPixmap(QStringLiteral("ana@lumeris.test/small"), &size, asked).toImage();
        QCOMPARE(size, asked);
        // The middle of the picture, which the round mask of the software
        // renderer leaves as it is.
        const QImage drawn =
            CorePresence::drawInitials(QStringLiteral("Ana Silva"), asked).convertToFormat(image.format());
        // The middle half in both directions: for 32 x 32 the rectangle at (8, 8) of 16 x 16, for
        // 20 x 20 the one at (5, 5) of 10 x 10.
        const QRect middle(asked.width() / 4, asked.height() / 4, asked.width() / 2, asked.height() / 2);
        QCOMPARE(image.copy(middle), drawn.copy(middle));
    }
}

// Requests from Qt Quick's image thread get the same pictures from the
// provider's copies, for contacts of the presence source and for the
// presence handed over; what the core does not know gets the default icon.
void tst_ImageProviders::avatarsOnTheImageThread()
{
    CorePresenceSource presences;
    presences.addPresence(QStringLiteral("ana@lumeris.test"), QStringLiteral("Ana Silva"));
    presences.addPresence(QStringLiteral("dan"), QString())->setAvatarPixmap(solid(Qt::yellow));
    // On the heap, so the test can delete it while the provider still has it as the handed-over
    // presence.
    auto *handedOver = new CorePresence(QStringLiteral("eve"), QStringLiteral("Eve Stone"));
    AvatarImageProvider provider(CoreServiceRef(), &presences);

    // One id for each kind of answer: drawn initials, a photo, an unknown contact and a default
    // icon.
    const QStringList ids{"ana@lumeris.test/small", "dan", "zed@lumeris.test", "default/avatar_group"};
    QList<QImage> onGuiThread;
    // The pictures made on the GUI thread are the reference for the second run. No size is wanted
    // back, so a null pointer is passed.
    for (const QString &id : ids)
        onGuiThread.append(provider.requestPixmap(id, nullptr, QSize(24, 24)).toImage());
    // Runs the requests on a thread of its own and returns the pictures in the order of the ids.
    const auto onImageThread = [&provider](const QStringList &ids) {
        QList<QImage> images;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            for (const QString &id : ids)
                images.append(provider.requestPixmap(id, nullptr, QSize(24, 24)).toImage());
        }));
        thread->start();
        // Blocks the GUI thread until the requests are done, so a provider that waited for the GUI
        // thread would hang here. After it the list can be read without a lock.
        thread->wait();
        return images;
    };
    QCOMPARE(onImageThread(ids), onGuiThread);

    provider.setPresence(handedOver);
    const QImage eve = provider.requestPixmap(QStringLiteral("eve"), nullptr, QSize(24, 24)).toImage();
    // The presence was handed over after the first round, so the image thread has to see the
    // change.
    QCOMPARE(onImageThread({QStringLiteral("eve")}), QList<QImage>{eve});
    // A presence that is gone is not answered any more.
    delete handedOver;
    QCOMPARE(onImageThread({QStringLiteral("eve")}), onImageThread({QStringLiteral("zed@lumeris.test")}));
}

void tst_ImageProviders::historyAndLampPictures_data()
{
    // The kind selects the helper method in historyAndLampPictures(), and the arguments are passed
    // to that method in order.
    QTest::addColumn<int>("kind"); // 0 call, 1 voice mail, 2 busy lamp, 3 themed path
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("name");

    // The arguments are missed, direction (1 incoming, 0 outgoing) and answered elsewhere. A
    // missed call gets its own picture although its direction is incoming.
    QTest::newRow("missed call") << 0 << QVariantList{true, 1, false} << "history/history_missed.png";
    QTest::newRow("incoming call") << 0 << QVariantList{false, 1, false} << "history/history_incoming.png";
    QTest::newRow("answered elsewhere") << 0 << QVariantList{false, 1, true}
                                        << "history/history_incoming_elsewhere.png";
    QTest::newRow("outgoing call") << 0 << QVariantList{false, 0, false} << "history/history_outgoing.png";
    QTest::newRow("audio voice mail") << 1 << QVariantList{0} << "history/voicemail_audio.png";
    QTest::newRow("video voice mail") << 1 << QVariantList{1} << "history/voicemail_video.png";
    // Type 2 is neither audio nor video and gets the "other" picture.
    QTest::newRow("fax") << 1 << QVariantList{2} << "history/voicemail_other.png";
    QTest::newRow("lamp idle") << 2 << QVariantList{1} << "blf/blf_idle.png";
    QTest::newRow("lamp ringing") << 2 << QVariantList{2} << "blf/blf_ringing.png";
    QTest::newRow("lamp busy") << 2 << QVariantList{3} << "blf/blf_busy.png";
    // States 3 and 4 share the busy picture.
    QTest::newRow("lamp busy, second state") << 2 << QVariantList{4} << "blf/blf_busy.png";
    QTest::newRow("lamp unknown") << 2 << QVariantList{5} << "blf/blf_unknown.png";
    // These names do not come from the helper. The path is built from the loader's prefix, so the
    // row just checks that the picture exists and is drawn.
    QTest::newRow("calls tab") << 3 << QVariantList() << "mainlist/timeline_call_tab_normal.png";
    QTest::newRow("voice-mail tab") << 3 << QVariantList() << "mainlist/timeline_vm_tab_normal.png";
}

// Every history, voice-mail and busy-lamp picture the QML helper names is
// in the resources.
void tst_ImageProviders::historyAndLampPictures()
{
    QFETCH(int, kind);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, name);

    QmlHelper helper;
    QString url;
    if (kind == 0) {
        url = helper.getTimelineStatusImageSource(arguments.at(0).toBool(), arguments.at(1).toInt(),
                                                  arguments.at(2).toBool());
    } else if (kind == 1) {
        url = helper.getVoicemailTypeIndicatorImage(arguments.at(0).toInt());
    } else if (kind == 2) {
        url = helper.getBlfIcon(arguments.at(0).toInt());
    } else {
        url = ThemedIconLoader::instance()->pathPrefix() + name;
    }
    // The slash in front makes the whole name count, so a longer file name with the same ending
    // does not pass.
    QVERIFY2(url.endsWith(QLatin1Char('/') + name), qPrintable(url));

    QImage image;
    const QString themedPrefix = QStringLiteral("image://") + ThemedIconLoader::providerId() + QLatin1Char('/');
    // A themed address goes through the loader without its prefix. For a plain resource, mid(3)
    // turns "qrc:/a.png" into ":/a.png", the form QImage can open. Any other address leaves the
    // picture null and fails below.
    if (url.startsWith(themedPrefix))
        image = ThemedIconLoader::instance()->loadRecoloredImage(url.mid(themedPrefix.size()), nullptr, QSize());
    else if (url.startsWith(QLatin1String("qrc:/")))
        image = QImage(url.mid(3));
    QVERIFY2(!image.isNull(), qPrintable(url));
    // The pictures have to be square and at least 16 pixels wide.
    QVERIFY(image.width() >= 16 && image.width() == image.height());
    // Drawn, not blank.
    bool drawn = false;
    // Stops at the first pixel that is more than half opaque; faint pixels alone do not count as
    // drawn.
    for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) > 128;
    }
    QVERIFY(drawn);
}

void tst_ImageProviders::mask_data()
{
    QTest::addColumn<bool>("renderer2d");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("clearCorners");
    // The round mask is expected only with the 2D renderer and a usable size.
    QTest::newRow("2D renderer, sized") << true << QSize(40, 40) << QSize(40, 40) << true;
    // With a width of 0 the size counts as not given: the photo keeps its 8 x 8 pixels and its
    // corners, even with the 2D renderer on.
    QTest::newRow("2D renderer, zero width") << true << QSize(0, 40) << QSize(8, 8) << false;
    QTest::newRow("2D renderer, negative size") << true << QSize(-1, -1) << QSize(8, 8) << false;
    // Scaled to 40 x 40 like the first row, but with the corners left as they are.
    QTest::newRow("other renderer") << false << QSize(40, 40) << QSize(40, 40) << false;
}

void tst_ImageProviders::mask()
{
    QFETCH(bool, renderer2d);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    QFETCH(bool, clearCorners);
    // Set before the request, as the switch decides how the picture is made; cleanup() turns it
    // off again.
    CommsCore::set2dRendererEnabled(renderer2d);
    CorePresenceSource presences;
    presences.addPresence(QStringLiteral("ann"), QString())->setAvatarPixmap(solid(Qt::red));
    AvatarImageProvider provider(CoreServiceRef(), &presences);
    QSize size;
    const QImage image = provider.requestPixmap(QStringLiteral("ann"), &size, requested).toImage();
    QCOMPARE(size, expected);
    QCOMPARE(image.size(), expected);
    QCOMPARE(image.pixelColor(0, 0).alpha() == 0, clearCorners);
    // Opposite corners are checked, so a mask that is off-centre or has the wrong size shows.
    QCOMPARE(image.pixelColor(expected.width() - 1, expected.height() - 1).alpha() == 0, clearCorners);
    // The centre, (20, 20) for 40 x 40 and (4, 4) for 8 x 8, keeps the photo's colour with or
    // without the mask.
    QCOMPARE(image.pixelColor(expected.width() / 2, expected.height() / 2), QColor(Qt::red));
}

void tst_ImageProviders::instanceFollowsTheProvider()
{
    // Holds after the other tests only if a destroyed provider clears the instance, since they
    // made providers of their own.
    QVERIFY(!AvatarImageProvider::instance());
    QSize size(3, 3);
    {
        QQmlEngine engine;
        // On the heap, because the engine takes ownership in addImageProvider().
        auto *provider = new AvatarImageProvider(CoreServiceRef(), nullptr);
        engine.addImageProvider(QStringLiteral("avatars"), provider);
        QCOMPARE(AvatarImageProvider::instance(), provider);
        QVERIFY(provider->requestPixmap(QString(), &size, QSize(4, 4)).isNull());
        // An empty id gives a null picture and leaves the caller's size at the 3 x 3 set above.
        QCOMPARE(size, QSize(3, 3));
        // Something that is no core presence clears the handed-over one.
        CorePresence presence(QStringLiteral("x"), QString());
        presence.setAvatarPixmap(solid(Qt::red));
        provider->setPresence(&presence);
        // Neither a service nor a presence source is set, so the red can only come from the
        // handed-over presence.
        QCOMPARE(provider->requestPixmap(QStringLiteral("x"), &size, QSize()).toImage().pixelColor(1, 1),
                 QColor(Qt::red));
        QObject other;
        // setPresence() takes any QObject. One of another class must not leave the earlier
        // presence in place.
        provider->setPresence(&other);
        QVERIFY(provider->requestPixmap(QStringLiteral("x"), &size, QSize()).toImage().pixelColor(1, 1)
                != QColor(Qt::red));
        // Removing the provider makes the engine delete it, and the instance has to turn null with
        // it. The pointer must not be used after this.
        engine.removeImageProvider(QStringLiteral("avatars"));
        QVERIFY(!AvatarImageProvider::instance());
    }
}

void tst_ImageProviders::grabAddressesAreUnique()
{
    WindowGrabImageProvider provider;
    QSet<QString> seen;
    for (int i = 0; i < 3; ++i) {
        // An address is returned even without a window to grab.
        const QString address = provider.grabWindowImage(nullptr);
        QVERIFY(address.startsWith(QStringLiteral("image://") + QLatin1String(WindowGrabImageProvider::providerId)
                                   + QLatin1Char('/')));
        seen.insert(address);
    }
    WindowGrabImageProvider other;
    seen.insert(other.grabWindowImage(nullptr));
    // Three addresses from one provider and one from another, all different: the numbering is not
    // restarted for a new provider.
    QCOMPARE(seen.size(), 4);
    QSize size(5, 5);
    QVERIFY(provider.requestImage(QStringLiteral("any"), &size, QSize()).isNull());
    // An unknown id sets the size to 0 x 0, unlike the avatar provider, which leaves it alone for
    // an empty id.
    QCOMPARE(size, QSize(0, 0));
}

void tst_ImageProviders::grabProviderIsRemadeAfterDeletion()
{
    WindowGrabImageProvider *first = WindowGrabImageProvider::optionalImageProvider();
    QVERIFY(first);
    // A second call returns the same provider as long as it is alive.
    QCOMPARE(WindowGrabImageProvider::optionalImageProvider(), first);
    {
        QQmlEngine engine;
        // The engine now owns the provider and deletes it at the end of this block.
        engine.addImageProvider(QLatin1String(WindowGrabImageProvider::providerId), first);
    }
    // Must be a new object and not the deleted one. It is not compared with the first pointer,
    // because the new object may get the same address in memory.
    WindowGrabImageProvider *second = WindowGrabImageProvider::optionalImageProvider();
    QVERIFY(second);
    QCOMPARE(WindowGrabImageProvider::optionalImageProvider(), second);
    // No engine took this one, so the test deletes it.
    delete second;
}

void tst_ImageProviders::pageLoadsFromProviders()
{
    QQmlEngine engine;
    // Works without a service or a presence source, since the page asks for a default icon.
    engine.addImageProvider(QStringLiteral("avatars"), new AvatarImageProvider(CoreServiceRef(), nullptr));
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\n"
                      "Image { source: 'image://avatars/default/_large/avatar_group'; sourceSize: Qt.size(40, 40) }\n",
                      QUrl());
    // Declared after the engine, so the page is destroyed first.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // The picture may arrive later than the component, so the status is polled.
    QTRY_COMPARE(root->property("status").toInt(), 1); // Image.Ready
    // The implicit width follows the loaded picture, so 40 shows that sourceSize reached the
    // provider and was kept.
    QCOMPARE(root->property("implicitWidth").toReal(), 40.0);
}

QTEST_MAIN(tst_ImageProviders)
#include "tst_imageproviders.moc"
