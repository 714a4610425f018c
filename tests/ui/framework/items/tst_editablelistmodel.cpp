// The contact card's field rows: which fields the client configuration
// shows and lets the user edit, in which order; setModes adding and
// removing the display-name and meeting-email rows at the top; the values
// of the roles; the contact card data object that owns the model.

#include "commscore/CommsCore.h"
#include "commscore/contacts/FieldData.h"
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreConfiguration.h"
#include "ui/framework/items/EditableListItem.h"
#include "ui/framework/items/EditableListModel.h"
#include "commscore/contacts/Contact.h"
#include "commscore/services/CoreServiceRef.h"
#include "ui/sessions/uidata/ContactCardData.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTranslator>

#include <memory>

using Values = QHash<int, QVariant>;
using Types = QList<int>;
// Calls of setModes: hideDisplayName, showConferaEmail.
using Calls = QList<QPair<bool, bool>>;

namespace {

// Every id the model reads, off, with the given ones on.
Values configurationWith(const QList<int> &onIds)
{
    Values values;
    for (int id = 35; id <= 91; ++id)
        values.insert(id, false);
    values.insert(193, false);
    for (int id : onIds)
        values.insert(id, true);
    return values;
}

Types rowTypes(const QAbstractItemModel &model)
{
    Types types;
    for (int row = 0; row < model.rowCount(); ++row)
        types.append(model.index(row, 0).data(EditableListModel::FieldTypeRole).toInt());
    return types;
}

// Answers every field name with a marked copy.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "EditableListItem") != 0)
            return QString();
        return QLatin1Char('<') + QString::fromUtf8(sourceText) + QLatin1Char('>');
    }
};

} // namespace

class TestEditableListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void workPhoneAlone();
    void rowsFollowTheConfiguration_data();
    void rowsFollowTheConfiguration();
    void setModes_data();
    void setModes();
    void roleValues();
    void contactCardDataOwnsTheModel();
};

void TestEditableListModel::init()
{
    CoreControl::reset();
}

void TestEditableListModel::workPhoneAlone()
{
    CoreConfiguration configuration(configurationWith({39, 68}));
    EditableListModel model(&configuration);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.rowCount(), 1);
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(EditableListModel::FieldTypeRole).toInt(), int(FieldData::WorkPhoneField));
    QCOMPARE(row.data(EditableListModel::FieldEditableRole), QVariant(true));
    QCOMPARE(row.data(EditableListModel::FieldGroupRole).toInt(), int(FieldData::PhoneNumbersGroup));
    QCOMPARE(row.data(EditableListModel::ContactPropertyRole).toInt(), 20);
    QCOMPARE(row.data(EditableListModel::FieldNameRole).toString(), QStringLiteral("Work phone"));
}

void TestEditableListModel::rowsFollowTheConfiguration_data()
{
    QTest::addColumn<QList<int>>("onIds");
    QTest::addColumn<int>("applicationMode");
    QTest::addColumn<Types>("types");
    QTest::addColumn<QList<bool>>("editable");

    QTest::newRow("nothing on") << QList<int>{} << 0 << Types{} << QList<bool>{};
    QTest::newRow("editable only where shown") << QList<int>{64, 68, 38} << 0 << Types{5} << QList<bool>{false};
    // Table order by type, not by configuration id: mobile (38) after work (39).
    QTest::newRow("ascending type order")
        << QList<int>{38, 39, 35, 61, 91, 59} << 0 << Types{0, 3, 5, 24, 26} << QList<bool>{false, false, false, false, true};
    QTest::newRow("user id after the table, never editable")
        << QList<int>{60, 36} << 0 << Types{1, 25} << QList<bool>{false, false};
    QTest::newRow("meeting email last in mode 2")
        << QList<int>{60, 37, 66} << 2 << Types{2, 25, 27} << QList<bool>{true, false, true};
    QTest::newRow("no meeting email in mode 1") << QList<int>{37} << 1 << Types{2} << QList<bool>{false};
}

void TestEditableListModel::rowsFollowTheConfiguration()
{
    QFETCH(QList<int>, onIds);
    QFETCH(int, applicationMode);
    QFETCH(Types, types);
    QFETCH(QList<bool>, editable);

    CoreControl::setApplicationMode(applicationMode);
    CoreConfiguration configuration(configurationWith(onIds));
    EditableListModel model(&configuration);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rowTypes(model), types);
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.index(row, 0).data(Qt::EditRole).toBool(), editable.at(row));
}

void TestEditableListModel::setModes_data()
{
    QTest::addColumn<bool>("displayNameMode");
    QTest::addColumn<QList<int>>("onIds");
    QTest::addColumn<Calls>("calls");
    QTest::addColumn<Types>("types");
    QTest::addColumn<QList<bool>>("editable");

    QTest::newRow("mode off: display name stays, email removed")
        << false << QList<int>{35, 39} << Calls{{false, true}, {true, false}} << Types{0, 3} << QList<bool>{false, false};
    QTest::newRow("email twice: one row on top, not editable")
        << false << QList<int>{39, 68} << Calls{{false, true}, {false, true}} << Types{27, 3} << QList<bool>{false, true};
    QTest::newRow("hide display name")
        << true << QList<int>{35, 64, 39} << Calls{{true, false}} << Types{3} << QList<bool>{false};
    QTest::newRow("hide twice, then show: editable on top")
        << true << QList<int>{39, 35} << Calls{{true, false}, {true, false}, {false, false}} << Types{0, 3}
        << QList<bool>{true, false};
    QTest::newRow("show when shown: nothing added")
        << true << QList<int>{35, 39} << Calls{{false, false}} << Types{0, 3} << QList<bool>{false, false};
    QTest::newRow("both at once") << true << QList<int>{35, 39} << Calls{{true, true}, {false, true}}
                                  << Types{0, 27, 3} << QList<bool>{true, false, false};
}

void TestEditableListModel::setModes()
{
    QFETCH(bool, displayNameMode);
    QFETCH(QList<int>, onIds);
    QFETCH(Calls, calls);
    QFETCH(Types, types);
    QFETCH(QList<bool>, editable);

    Values values = configurationWith(onIds);
    values.insert(193, displayNameMode);
    CoreConfiguration configuration(values);
    EditableListModel model(&configuration);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const auto &call : calls)
        model.setModes(call.first, call.second);
    QCOMPARE(rowTypes(model), types);
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.index(row, 0).data(Qt::EditRole), QVariant(editable.at(row)));
}

void TestEditableListModel::roleValues()
{
    CoreConfiguration configuration(configurationWith({35, 46, 59, 89}));
    EditableListModel model(&configuration);
    QCOMPARE(rowTypes(model), Types({0, 12, 24}));

    // Only the phone fields name a contact property.
    QCOMPARE(model.index(0, 0).data(EditableListModel::ContactPropertyRole).toInt(), 0);
    QCOMPARE(model.index(1, 0).data(EditableListModel::ContactPropertyRole).toInt(), 0);
    QCOMPARE(model.index(2, 0).data(EditableListModel::ContactPropertyRole).toInt(), 24);
    QCOMPARE(model.index(1, 0).data(EditableListModel::FieldGroupRole).toInt(), int(FieldData::MessagingGroup));
    QCOMPARE(model.index(2, 0).data(Qt::EditRole).userType(), int(QMetaType::Bool));
    QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(0, 0).sibling(5, 0), EditableListModel::FieldTypeRole).isValid());

    const QHash<int, QByteArray> names = model.roleNames();
    QCOMPARE(names.value(359), QByteArray("contactProperty"));
    QCOMPARE(names.value(360), QByteArray("fieldType"));
    QCOMPARE(names.value(322), QByteArray("fieldGroup"));
    QCOMPARE(names.value(361), QByteArray("fieldName"));
    QCOMPARE(names.value(2), QByteArray("fieldEditable"));
    QCOMPARE(names.value(Qt::DisplayRole), QByteArray("display"));

    // A type outside the table keeps an item's defaults.
    const EditableListItem outside(40, true);
    QCOMPARE(outside.text(), QString());
    QCOMPARE(outside.group(), 0);
    const EditableListItem empty;
    QCOMPARE(empty.type(), -1);
    QCOMPARE(empty.editable(), false);

    // A new language renames every row.
    const QString englishName = model.index(0, 0).data(EditableListModel::FieldNameRole).toString();
    QVERIFY(!englishName.isEmpty());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>({EditableListModel::FieldNameRole}));
    QCOMPARE(model.index(0, 0).data(EditableListModel::FieldNameRole).toString(),
             QLatin1Char('<') + englishName + QLatin1Char('>'));
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCOMPARE(model.index(0, 0).data(EditableListModel::FieldNameRole).toString(), englishName);
}

void TestEditableListModel::contactCardDataOwnsTheModel()
{
    CoreConfiguration configuration(configurationWith({39}));
    Contact party;
    auto data = std::make_unique<ContactCardData>(nullptr, CoreServiceRef(), &party, &configuration, nullptr, nullptr);
    // The card shows the rows through its order; both are its own.
    QPointer<QAbstractItemModel> proxy = data->fieldsModel();
    QVERIFY(proxy);
    auto *sorted = qobject_cast<QSortFilterProxyModel *>(proxy.data());
    QVERIFY(sorted);
    QPointer<EditableListModel> model = qobject_cast<EditableListModel *>(sorted->sourceModel());
    QVERIFY(model);
    QCOMPARE(model->parent(), data.get());
    QCOMPARE(proxy->parent(), data.get());
    QCOMPARE(data->property("fieldsModel").value<QObject *>(), proxy.data());
    QCOMPARE(proxy->rowCount(), 1);
    data.reset();
    QVERIFY(!model);
    QVERIFY(!proxy);
}

QTEST_MAIN(TestEditableListModel)
#include "tst_editablelistmodel.moc"
