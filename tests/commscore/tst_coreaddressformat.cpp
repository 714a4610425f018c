// The form addresses are compared in: schemes, parameters, letter case,
// telephone separators, and texts that are no address.

#include "commscore/CoreAddressFormat.h"

#include <QTest>

class tst_CoreAddressFormat : public QObject
{
    Q_OBJECT

private slots:
    void normalised_data();
    void normalised();
    void normalFormKeepsItsText_data();
    void normalFormKeepsItsText();
};

void tst_CoreAddressFormat::normalised_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::newRow("user at host") << "  Ann.Lee@Lumeris.TEST " << "ann.lee@lumeris.test";
    QTest::newRow("sip scheme") << "SIP:ann@lumeris.test" << "ann@lumeris.test";
    QTest::newRow("sips scheme") << "sips:ann@lumeris.test" << "ann@lumeris.test";
    QTest::newRow("one scheme only") << "sip:sip:ann@lumeris.test" << "sip:ann@lumeris.test";
    QTest::newRow("parameters and headers") << "sip:ann@lumeris.test;transport=tls?subject=x" << "ann@lumeris.test";
    QTest::newRow("header first") << "ann@lumeris.test?x=1;y" << "ann@lumeris.test";
    QTest::newRow("two at signs") << "ann@host@lumeris.test" << "";
    QTest::newRow("no user") << "@lumeris.test" << "";
    QTest::newRow("no host") << "ann@" << "";
    QTest::newRow("space inside") << "ann lee@lumeris.test" << "";
    QTest::newRow("number with separators") << "tel:+1 (555) 010-20.30" << "+15550102030";
    QTest::newRow("star and hash") << "callto:*72#" << "*72#";
    QTest::newRow("number parameters") << "+49 30 1234;ext=5" << "+49301234";
    QTest::newRow("plus inside") << "1+2" << "";
    QTest::newRow("plus only") << "+" << "";
    QTest::newRow("letters") << "c-123" << "";
    QTest::newRow("other digits") << QString::fromUtf8("١٢٣") << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("scheme only") << "tel:" << "";
    QTest::newRow("port kept") << "ann@lumeris.test:5060" << "ann@lumeris.test:5060";
    QTest::newRow("letter beyond ASCII") << QString::fromUtf8("\u00c5sa@Lumeris.test") << QString::fromUtf8("\u00e5sa@lumeris.test");
    QTest::newRow("tab inside") << "ann\t@lumeris.test" << "";
    QTest::newRow("plus then star") << "+*72#" << "+*72#";
    QTest::newRow("digits then plus") << "12+" << "";
    QTest::newRow("at sign last") << "ann@" << "";
    QTest::newRow("in normal form") << "ann.lee@lumeris.test" << "ann.lee@lumeris.test";
    QTest::newRow("plus before user") << "+ann@lumeris.test" << "+ann@lumeris.test";
    QTest::newRow("number in normal form") << "+15550102030" << "+15550102030";
    QTest::newRow("capital last") << "ann@lumeris.tesT" << "ann@lumeris.test";
    QTest::newRow("delete character") << "ann\x7f@lumeris.test" << "ann\x7f@lumeris.test";
}

void tst_CoreAddressFormat::normalised()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    const QString normalised = CommsCore::formatAddress(address, CommsCore::AddressNormalised);
    QCOMPARE(normalised, expected);
    // No address reads as a null text, as callers test for.
    QCOMPARE(normalised.isNull(), expected.isEmpty());
    // The quick check for a text already in its normal form never says so of
    // one the rules change or refuse.
    const QByteArray latin1 = address.toLatin1();
    if (QString::fromLatin1(latin1) == address && CommsCore::isPlainNormalAddress(QLatin1String(latin1)))
        QCOMPARE(expected, address);
}

void tst_CoreAddressFormat::normalFormKeepsItsText_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("user at host") << "ann.lee@lumeris.test";
    QTest::newRow("number") << "+15550102030";
    QTest::newRow("star and hash") << "*72#";
    QTest::newRow("address with a port") << "ann@lumeris.test:5060";
}

// The contact indexes of a large directory hold one normalised address per
// contact: an address already in its normal form must share its text, not
// copy it.
void tst_CoreAddressFormat::normalFormKeepsItsText()
{
    QFETCH(QString, address);
    const QString normalised = CommsCore::formatAddress(address, CommsCore::AddressNormalised);
    QCOMPARE(normalised, address);
    QVERIFY(normalised.isSharedWith(address));
}

QTEST_MAIN(tst_CoreAddressFormat)
#include "tst_coreaddressformat.moc"
