// The pages' engine loads images only from the resources and its image
// providers: an image address on a local listener or of a local file (as an
// outside name could carry) is refused before anything is asked for, the
// engine's network access makes no request, and the client's own images
// still load. Rich text with a remote image makes no request either.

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

class TestPageUrlGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void allowed_data();
    void allowed();
    void imagesOnlyFromTheClient();
    void networkAccessMakesNoRequest();

private:
    QObject m_owner;
    HostileNames m_hostile;
};

void TestPageUrlGuard::initTestCase()
{
    QVERIFY(m_hostile.isValid());
    QVERIFY(setUpPageEngine(&m_owner));
}

void TestPageUrlGuard::allowed_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("resource") << "qrc:/images/avatars/defaultAvatar.svg" << true;
    QTest::newRow("image provider") << "image://logo/x" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("http") << "http://127.0.0.1:8765/x.png" << false;
    QTest::newRow("https") << "https://example.test/x.png" << false;
    QTest::newRow("ftp") << "ftp://example.test/x.png" << false;
    QTest::newRow("file") << "file:///etc/hostname" << false;
    QTest::newRow("standard input") << "file:///dev/stdin" << false;
    QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
}

void TestPageUrlGuard::allowed()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(PageUrlInterceptor::allowed(QUrl(url)), allowed);
    PageUrlInterceptor interceptor;
    QCOMPARE(interceptor.intercept(QUrl(url), QQmlAbstractUrlInterceptor::UrlString),
             allowed ? QUrl(url) : PageUrlInterceptor::refusedUrl());
    // What the engine loads as pages and scripts is not its business.
    QCOMPARE(interceptor.intercept(QUrl(url), QQmlAbstractUrlInterceptor::QmlFile), QUrl(url));
}

void TestPageUrlGuard::imagesOnlyFromTheClient()
{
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
    component.setData(page, QUrl(QStringLiteral("qrc:/windows/Test/ImageGuard.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QTRY_COMPARE(root->property("own").toInt(), 1);
    QTRY_COMPARE(root->property("remote").toInt(), 3);
    QTRY_COMPARE(root->property("file").toInt(), 3);
    const QString faults = m_hostile.check(nullptr);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestPageUrlGuard::networkAccessMakesNoRequest()
{
    QNetworkAccessManager *network = sharedQmlEngine()->networkAccessManager();
    QVERIFY(network);
    std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(m_hostile.listenerUrl())));
    QTRY_VERIFY(reply->isFinished());
    QVERIFY(reply->error() != QNetworkReply::NoError);
    const QString faults = m_hostile.check(nullptr);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

QTEST_MAIN(TestPageUrlGuard)
#include "tst_pageurlguard.moc"
