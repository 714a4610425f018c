// The pages' engine loads images only from the resources and its image
// providers: an image address on a local listener or of a local file (as an
// outside name could carry) is refused before anything is asked for, the
// engine's network access makes no request for any scheme but the resources',
// and the client's own images still load. Rich text with a remote image makes
// no request either, and markup that went through Markup.contained() makes
// no text item (of any kind that reads markup) read a file or reach the
// network, while the client's own markup passes unchanged.

#include "tests/support/HostileNames.h"
#include "tests/support/PageEngine.h"
#include "ui/framework/window/PageUrlInterceptor.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The tests go from the parts to the whole: the interceptor is asked directly, then real images
// are loaded, then the engine's network access is used without any page. Markup is handled
// likewise, first by comparing the contained text and then by showing it in real text items.
class TestPageUrlGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void allowed_data();
    void allowed();
    void imagesOnlyFromTheClient();
    void networkAccessMakesNoRequest_data();
    void networkAccessMakesNoRequest();
    void containedMarkup_data();
    void containedMarkup();
    void containedMarkupLoadsNothing_data();
    void containedMarkupLoadsNothing();

private:
    QObject m_owner;
    // Supplies the listener's address and the image file, and its check() tells whether anything
    // reached them; an empty answer means no fault.
    HostileNames m_hostile;
};

void TestPageUrlGuard::initTestCase()
{
    // Checked before all else, since the later tests take their addresses from it and would prove
    // nothing without them.
    QVERIFY(m_hostile.isValid());
    QVERIFY(setUpPageEngine(&m_owner));
}

void TestPageUrlGuard::allowed_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("resource") << "qrc:/images/avatars/defaultAvatar.svg" << true;
    QTest::newRow("image provider") << "image://logo/x" << true;
    // An empty address names nothing to load, so it passes unchanged.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("http") << "http://127.0.0.1:8765/x.png" << false;
    QTest::newRow("https") << "https://example.test/x.png" << false;
    QTest::newRow("ftp") << "ftp://example.test/x.png" << false;
    QTest::newRow("file") << "file:///etc/hostname" << false;
    QTest::newRow("standard input") << "file:///dev/stdin" << false;
    // A data address needs neither file nor network, yet it is refused: what counts is the list of
    // allowed schemes, not whether a request would be made.
    QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
}

void TestPageUrlGuard::allowed()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(PageUrlInterceptor::allowed(QUrl(url)), allowed);
    PageUrlInterceptor interceptor;
    // UrlString is the type the engine gives for addresses in properties, such as an image's
    // source. A refused address is replaced by another and not emptied, so the image ends in an
    // error instead of looking as if it had no source.
    QCOMPARE(interceptor.intercept(QUrl(url), QQmlAbstractUrlInterceptor::UrlString),
             allowed ? QUrl(url) : PageUrlInterceptor::refusedUrl());
    // What the engine loads as pages and scripts is not its business.
    QCOMPARE(interceptor.intercept(QUrl(url), QQmlAbstractUrlInterceptor::QmlFile), QUrl(url));
}

void TestPageUrlGuard::imagesOnlyFromTheClient()
{
    // The aliases bring each image's status up to the root object, where the test can read it as a
    // number. The rich text has no such status, so for it only the listener can tell.
    const QByteArray page = QByteArrayLiteral("import QtQuick 2.15\n"
                                              "Item {\n"
                                              "  property alias remote: remote.status\n"
                                              "  property alias file: file.status\n"
                                              "  property alias own: own.status\n"
                                              "  Image { id: remote; source: '")
                            + m_hostile.listenerUrl().toEncoded()
                            + QByteArrayLiteral("' }\n"
                                                "  Image { id: file; source: '")
                            + m_hostile.imageFileUrl().toEncoded()
                            + QByteArrayLiteral("' }\n"
                                                "  Image { id: own; source: 'qrc:/images/avatars/defaultAvatar.svg' }\n"
                                                "  Text { textFormat: Text.RichText; text: '<img src=\"")
                            + m_hostile.listenerUrl().toEncoded()
                            + QByteArrayLiteral("\">rich' }\n"
                                                "}\n");
    QQmlComponent component(sharedQmlEngine());
    // The page is compiled from the bytes given; the address only serves as its base and need not
    // exist in the resources.
    component.setData(page, QUrl(QStringLiteral("qrc:/windows/Test/ImageGuard.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // Image status values: 1 is Ready and 3 is Error. Loading may finish later, so each is waited
    // for.
    QTRY_COMPARE(root->property("own").toInt(), 1);
    QTRY_COMPARE(root->property("remote").toInt(), 3);
    QTRY_COMPARE(root->property("file").toInt(), 3);
    // Asked only once all three images have settled, so that a request made for one of them would
    // have had time to show.
    const QString faults = m_hostile.check(nullptr);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestPageUrlGuard::networkAccessMakesNoRequest_data()
{
    QTest::addColumn<QUrl>("url");
    // The data functions can use m_hostile because QtTest runs initTestCase() before them.
    QUrl listener = m_hostile.listenerUrl();
    QTest::newRow("http") << listener;
    // Only the scheme changes while host and port stay, so a request under another scheme would
    // still go to the listener.
    listener.setScheme(QStringLiteral("https"));
    QTest::newRow("https") << listener;
    listener.setScheme(QStringLiteral("ftp"));
    QTest::newRow("ftp") << listener;
    QTest::newRow("file") << m_hostile.imageFileUrl();
    QTest::newRow("data") << QUrl(QStringLiteral("data:text/plain;base64,QQ=="));
}

void TestPageUrlGuard::networkAccessMakesNoRequest()
{
    QFETCH(QUrl, url);
    QNetworkAccessManager *network = sharedQmlEngine()->networkAccessManager();
    QVERIFY(network);
    // The caller owns the reply, and the manager does not delete it by itself.
    std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(url)));
    QTRY_VERIFY(reply->isFinished());
    QVERIFY(reply->error() != QNetworkReply::NoError);
    // An error alone would not do: a reply can fail after handing over part of its content.
    QVERIFY(reply->readAll().isEmpty());
    const QString faults = m_hostile.check(nullptr);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestPageUrlGuard::containedMarkup_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("contained");
    // Holds what the client's texts use, including colours in a style attribute and escaped signs.
    // It must come back letter for letter, so neither "&amp;" nor "&lt;" may be escaped a second
    // time.
    const QString own = QStringLiteral("<h4>Terms</h4><p align=\"center\">By <b>joining</b> you agree to the "
                                       "<a href=\"https://lumeris.test/?a=1&amp;b=2\" "
                                       "style=\"color:#336699;background-color:#20ffffff\">Terms</a>.<br></p>"
                                       "<font color=\"#ff0000\">&lt;img&gt;</font>");
    QTest::newRow("the client's own") << own << own;
    QTest::newRow("image") << "<img src=\"file:///etc/hostname\">x" << "x";
    QTest::newRow("image in capitals, unquoted") << "<IMG SRC=file:///etc/hostname>x" << "x";
    QTest::newRow("style sheet") << "<link rel=\"stylesheet\" href=\"file:///x.css\">x" << "x";
    // Only the tags go. What stood between them stays as ordinary text, where an @import has no
    // effect.
    QTest::newRow("style block") << "<style>@import url(x.css)</style>x" << "@import url(x.css)x";
    // The table's tags are dropped together with the attribute, and the cell's text remains.
    QTest::newRow("background") << "<table background=\"file:///x.png\"><tr><td>x</td></tr></table>" << "x";
    // The whole style attribute goes, not just the address in it; the paragraph tag stays.
    QTest::newRow("address in a style") << "<p style=\"background-image:url(file:///x.png)\">x</p>" << "<p>x</p>";
    // "&#x75;" is the letter u, so the value reads "url(" once references are resolved. Looking
    // for "url(" in the raw text would miss it.
    QTest::newRow("address in a style, by references")
        << "<p style=\"background-image:&#x75;rl(file:///x.png)\">x</p>" << "<p>x</p>";
    // The value is written anew in double quotes, so its own quote and angle brackets must be
    // escaped; otherwise the quote would end the attribute and the image would become a tag.
    QTest::newRow("an image in a link's address")
        << "<a href='\"><img src=x>'>x</a>" << "<a href=\"&quot;&gt;&lt;img src=x&gt;\">x</a>";
    QTest::newRow("comment") << "<!-- <img src=x> -->x" << "x";
    // A < that opens no complete tag is text and is escaped, whether a space or a letter follows
    // it.
    QTest::newRow("a lone <") << "a < b, c<d" << "a &lt; b, c&lt;d";
    // Without a closing > nothing is taken as a tag: just the < is escaped, and the quotes stay as
    // they are.
    QTest::newRow("an unended tag") << "x<img src=\"y\"" << "x&lt;img src=\"y\"";
    QTest::newRow("nothing") << QString() << QString();
}

void TestPageUrlGuard::containedMarkup()
{
    QFETCH(QString, markup);
    QFETCH(QString, contained);
    QQmlComponent component(sharedQmlEngine());
    // Markup is reached through a QML import, so a small object wraps the call in a function that
    // C++ can invoke.
    component.setData("import QtQuick 2.15\n"
                      "import Quorvane.Utils 2.0\n"
                      "QtObject { function contain(markup) { return Markup.contained(markup) } }\n",
                      QUrl(QStringLiteral("qrc:/windows/Test/Contain.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QVariant result;
    // A QML function with untyped parameters takes and returns QVariant; other argument types
    // would not match its signature.
    QVERIFY(QMetaObject::invokeMethod(root.get(), "contain", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, markup)));
    QCOMPARE(result.toString(), contained);
}

void TestPageUrlGuard::containedMarkupLoadsNothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("markup");
    const QString file = m_hostile.imageFileUrl().toString();
    // The x after the image matters: it gives the item a text width, which the test waits for. The
    // other rows carry one too.
    const QString image = QStringLiteral("<img src=\"%1\">x").arg(file);
    // Every kind of text item that reads markup, with an image.
    QTest::newRow("Text, rich") << "Text" << "Text.RichText" << image;
    // Styled text has a parser and an image loading of its own, apart from those of rich text, so
    // it needs its own row.
    QTest::newRow("Text, styled") << "Text" << "Text.StyledText" << image;
    QTest::newRow("Label, rich") << "Label" << "Text.RichText" << image;
    QTest::newRow("TextEdit, rich") << "TextEdit" << "TextEdit.RichText" << image;
    QTest::newRow("TextArea, rich") << "TextArea" << "TextEdit.RichText" << image;
    // The other ways rich text reads a file.
    const QString rich = QStringLiteral("Text.RichText");
    QTest::newRow("style sheet")
        << "Text" << rich << QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">x").arg(file);
    QTest::newRow("style block") << "Text" << rich << QStringLiteral("<style>@import url(%1);</style>x").arg(file);
    QTest::newRow("page background") << "Text" << rich << QStringLiteral("<body background=\"%1\">x</body>").arg(file);
    QTest::newRow("table background")
        << "Text" << rich << QStringLiteral("<table background=\"%1\"><tr><td>x</td></tr></table>").arg(file);
    QTest::newRow("address in a style")
        << "Text" << rich << QStringLiteral("<p style=\"background-image:url(%1)\">x</p>").arg(file);
    QTest::newRow("address in a style, by references")
        << "Text" << rich << QStringLiteral("<p style=\"background-image:&#x75;rl(%1)\">x</p>").arg(file);
    // Refused by the network access as well.
    QTest::newRow("remote image, styled")
        << "Text" << "Text.StyledText" << QStringLiteral("<img src=\"%1\">x").arg(m_hostile.listenerUrl().toString());
}

void TestPageUrlGuard::containedMarkupLoadsNothing()
{
    QFETCH(QString, item);
    QFETCH(QString, format);
    QFETCH(QString, markup);
    // Item and format become part of the source, but the markup goes in through a property, so its
    // quotes cannot break the page.
    const QString page = QStringLiteral("import QtQuick 2.15\n"
                                        "import QtQuick.Controls 2.15\n"
                                        "import Quorvane.Utils 2.0\n"
                                        "%1 {\n"
                                        "  property string markup\n"
                                        "  width: 200\n"
                                        "  textFormat: %2\n"
                                        "  text: Markup.contained(markup)\n"
                                        "}\n")
                             .arg(item, format);
    QQmlComponent component(sharedQmlEngine());
    component.setData(page.toUtf8(), QUrl(QStringLiteral("qrc:/windows/Test/Markup.qml")));
    // Initial properties are set before creation completes, so the text binding has the markup
    // when the item is first laid out.
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{QStringLiteral("markup"), markup}}));
    QVERIFY2(root, qPrintable(component.errorString()));
    // Laid out: whatever the markup names has been asked for by now.
    QTRY_VERIFY(root->property("contentWidth").toReal() > 0);
    const QString faults = m_hostile.check(nullptr);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

QTEST_MAIN(TestPageUrlGuard)
#include "tst_pageurlguard.moc"
