// Action state voting: the binder combines its voters' votes into the
// action's enabled and visible state; vote sources vote on several binders
// and drop out when they (or their binders) go.

#include "menus/model/ActionStateBinder.h"
#include "menus/model/StateVoteSource.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

// Checks how the votes of several objects become one enabled and one visible state, and how that
// result reaches actions and menus. First-kind votes drive the enabled state and second-kind votes
// the visible one; the constructor's flag chooses between "all" and "any" for the first kind
// alone. A vote belongs to the object that cast it, so it can be replaced, withdrawn or lost with
// its voter, and the state is then computed again. The later tests let a StateVoteSource cast the
// votes, on its parent binder or on a list of targets. Each test builds its own objects, so
// nothing carries over between them.
class tst_ActionStateBinder : public QObject
{
    Q_OBJECT

private slots:
    void noVotesEnabledAndVisible();
    void enabledVotes_data();
    void enabledVotes();
    void visibleNeedsEveryVote_data();
    void visibleNeedsEveryVote();
    void signalsOnlyOnChange();
    void destroyedVoterReEnables();
    void forgetVoter();
    void nullVoterIgnored();
    void senderSlotsVote();
    void followBinder();
    void followBinderOnItselfChangesNothing();
    void menuFollowsItsBinder();
    void voteSourceOnBothKinds();
    void voteSourceSendsOnlyChanges();
    void voteSourceOnSeveralBinders();
    void removeTargetRecomputes();
    void destroyedBinderIsSkipped();
    void voteSourceProperties();
};

void tst_ActionStateBinder::noVotesEnabledAndVisible()
{
    QAction action(nullptr);
    // A new QAction is already enabled and visible, so both are switched off first; the true
    // values read below can then only come from the binder.
    action.setEnabled(false);
    action.setVisible(false);
    auto *binder = new ActionStateBinder(&action, true);
    QCOMPARE(binder->parent(), &action);
    QVERIFY(binder->isEnabled());
    QVERIFY(binder->isVisible());
    // Attaching applies the state at once.
    QVERIFY(action.isEnabled());
    QVERIFY(action.isVisible());
}

void tst_ActionStateBinder::enabledVotes_data()
{
    QTest::addColumn<bool>("requireAll");
    QTest::addColumn<QList<bool>>("votes");
    QTest::addColumn<bool>("enabled");
    // The same three votes give opposite results: with the flag true one false is enough to
    // disable, with it false one true is enough to enable.
    QTest::newRow("all: true true false") << true << QList<bool>{true, true, false} << false;
    QTest::newRow("any: true true false") << false << QList<bool>{true, true, false} << true;
    QTest::newRow("all: false") << true << QList<bool>{false} << false;
    QTest::newRow("any: false") << false << QList<bool>{false} << false;
    QTest::newRow("all: true true") << true << QList<bool>{true, true} << true;
    QTest::newRow("any: false false") << false << QList<bool>{false, false} << false;
}

void tst_ActionStateBinder::enabledVotes()
{
    QFETCH(bool, requireAll);
    QFETCH(QList<bool>, votes);
    QFETCH(bool, enabled);
    QAction action(nullptr);
    auto *binder = new ActionStateBinder(&action, requireAll);
    // Votes are told apart by their voter, so each needs an object of its own that lives until the
    // checks; cast through one object, each vote would replace the one before. The pointers keep
    // the objects in place while the vector grows.
    std::vector<std::unique_ptr<QObject>> voters;
    for (bool vote : votes) {
        voters.push_back(std::make_unique<QObject>());
        binder->setFirstKindVote(vote, voters.back().get());
    }
    QCOMPARE(binder->isEnabled(), enabled);
    QCOMPARE(action.isEnabled(), enabled);
    QVERIFY(binder->isVisible());
}

void tst_ActionStateBinder::visibleNeedsEveryVote_data()
{
    QTest::addColumn<bool>("requireAll");
    // Both rows expect the same outcome: the flag that loosens the enabled rule has no say over
    // visibility, where a single false hides the action.
    QTest::newRow("binder requiring all") << true;
    QTest::newRow("binder requiring one") << false;
}

void tst_ActionStateBinder::visibleNeedsEveryVote()
{
    QFETCH(bool, requireAll);
    QAction action(nullptr);
    auto *binder = new ActionStateBinder(&action, requireAll);
    QObject a;
    QObject b;
    binder->setSecondKindVote(true, &a);
    binder->setSecondKindVote(false, &b);
    QVERIFY(!binder->isVisible());
    QVERIFY(!action.isVisible());
    // This replaces b's earlier false. If votes piled up instead, the old one would keep the
    // action hidden.
    binder->setSecondKindVote(true, &b);
    QVERIFY(action.isVisible());
}

void tst_ActionStateBinder::signalsOnlyOnChange()
{
    ActionStateBinder binder(nullptr, true);
    QSignalSpy enabled(&binder, &ActionStateBinder::enabledChanged);
    QSignalSpy disabled(&binder, &ActionStateBinder::disabledChanged);
    QSignalSpy visible(&binder, &ActionStateBinder::visibleChanged);
    QSignalSpy hidden(&binder, &ActionStateBinder::hiddenChanged);
    QObject voter;
    // Agrees with the state a binder has without votes, so the result stays the same and nothing
    // is emitted.
    binder.setFirstKindVote(true, &voter);
    QCOMPARE(enabled.count(), 0);
    binder.setFirstKindVote(false, &voter);
    // The first false flips the state and emits once; this repeat changes no result, so the count
    // stays at 1.
    binder.setFirstKindVote(false, &voter);
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(enabled.at(0).at(0).toBool(), false);
    // The paired signals carry opposite values for one change: false through enabledChanged, true
    // through disabledChanged. hiddenChanged likewise sends true when the visible state turns
    // false.
    QCOMPARE(disabled.at(0).at(0).toBool(), true);
    binder.setSecondKindVote(false, &voter);
    QCOMPARE(visible.count(), 1);
    QCOMPARE(hidden.at(0).at(0).toBool(), true);
    QVERIFY(binder.hasVoter(&voter));
}

void tst_ActionStateBinder::destroyedVoterReEnables()
{
    QAction action(nullptr);
    auto *binder = new ActionStateBinder(&action, true);
    QObject yes;
    auto *no = new QObject;
    binder->setFirstKindVote(true, &yes);
    binder->setFirstKindVote(false, no);
    binder->setSecondKindVote(false, no);
    QVERIFY(!action.isEnabled());
    QVERIFY(!action.isVisible());
    // Destroying a voter withdraws its votes of both kinds, with no call to forgetVoter. If they
    // stayed, the action would remain disabled and hidden with nobody left to change the vote. The
    // checks follow at once, so the state must be current when delete returns.
    delete no;
    QVERIFY(action.isEnabled());
    QVERIFY(action.isVisible());
    QVERIFY(binder->hasVoter(&yes));
}

void tst_ActionStateBinder::forgetVoter()
{
    ActionStateBinder binder(nullptr, true);
    QObject voter;
    binder.setFirstKindVote(false, &voter);
    // Made after the vote, so the one signal counted below belongs to forgetVoter.
    QSignalSpy enabled(&binder, &ActionStateBinder::enabledChanged);
    binder.forgetVoter(&voter);
    QVERIFY(binder.isEnabled());
    QCOMPARE(enabled.count(), 1);
    QVERIFY(!binder.hasVoter(&voter));
    binder.forgetVoter(&voter); // nothing left: no recompute, no signal
    QCOMPARE(enabled.count(), 1);
    // Voting again after being forgotten is followed as before.
    binder.setFirstKindVote(false, &voter);
    QVERIFY(!binder.isEnabled());
}

void tst_ActionStateBinder::nullVoterIgnored()
{
    ActionStateBinder binder(nullptr, true);
    binder.setFirstKindVote(false, nullptr);
    binder.setSecondKindVote(false, nullptr);
    QVERIFY(binder.isEnabled());
    QVERIFY(binder.isVisible());
}

void tst_ActionStateBinder::senderSlotsVote()
{
    ActionStateBinder binder(nullptr, true);
    QAction busy(nullptr);
    QAction hidden(nullptr);
    // A "busy" signal votes against; a "hidden" signal votes against showing.
    connect(&busy, &QAction::toggled, &binder, &ActionStateBinder::voteAgainstFromSender);
    connect(&hidden, &QAction::toggled, &binder, &ActionStateBinder::voteSecondAgainstFromSender);
    // A QAction emits toggled only while it is checkable; without these two calls no vote would be
    // cast.
    busy.setCheckable(true);
    hidden.setCheckable(true);
    busy.setChecked(true);
    hidden.setChecked(true);
    QVERIFY(!binder.isEnabled());
    QVERIFY(!binder.isVisible());
    // The slot negates the signal's value, so toggled(false) becomes a true vote that replaces the
    // sender's earlier false.
    busy.setChecked(false);
    QVERIFY(binder.isEnabled());
    connect(&busy, &QAction::triggered, &binder, &ActionStateBinder::forgetSender);
    hidden.setChecked(false);
    QVERIFY(binder.isVisible());
}

void tst_ActionStateBinder::followBinder()
{
    ActionStateBinder leader(nullptr, true);
    ActionStateBinder follower(nullptr, true);
    QObject voter;
    leader.setFirstKindVote(false, &voter);
    // Mind the direction: the binder the call is made on leads, and the argument follows. The
    // leader becomes a voter in the follower and its current state counts at once, so the follower
    // is disabled here without any further change.
    leader.followBinder(&follower);
    QVERIFY(follower.hasVoter(&leader));
    QVERIFY(!follower.isEnabled());
    QVERIFY(follower.isVisible());
    leader.setSecondKindVote(false, &voter);
    QVERIFY(!follower.isVisible());
    leader.forgetVoter(&voter);
    QVERIFY(follower.isEnabled());
    QVERIFY(follower.isVisible());
    // Never more enabled than its leader, whatever its own voters say.
    QObject own;
    follower.setFirstKindVote(true, &own);
    // The follower requires all votes, so its own true and the leader's false make false.
    leader.setFirstKindVote(false, &voter);
    QVERIFY(!follower.isEnabled());
}

void tst_ActionStateBinder::followBinderOnItselfChangesNothing()
{
    ActionStateBinder binder(nullptr, true);
    QSignalSpy enabled(&binder, &ActionStateBinder::enabledChanged);
    // A binder that voted on itself would feed its result back as a vote and, once false, could
    // hold itself there.
    binder.followBinder(&binder);
    binder.followBinder(nullptr);
    QVERIFY(!binder.hasVoter(&binder));
    QVERIFY(binder.isEnabled());
    QCOMPARE(enabled.count(), 0);
}

void tst_ActionStateBinder::menuFollowsItsBinder()
{
    QMenu menu;
    // For a QMenu the state goes to its menuAction, the action that stands for the menu in a
    // parent menu or menu bar.
    auto *binder = new ActionStateBinder(&menu, true);
    QObject voter;
    binder->setSecondKindVote(false, &voter);
    QVERIFY(!menu.menuAction()->isVisible());
    QAction second(nullptr);
    // Adds a second action and keeps the first. The vote cast earlier hides the new one at once,
    // and both show again when the voter is forgotten.
    binder->attachToAction(&second);
    QVERIFY(!second.isVisible());
    binder->forgetVoter(&voter);
    QVERIFY(second.isVisible());
    QVERIFY(menu.menuAction()->isVisible());
}

void tst_ActionStateBinder::voteSourceOnBothKinds()
{
    ActionStateBinder binder(nullptr, true);
    // Passing a binder to the constructor makes it both parent and target: the source counts as a
    // voter before any vote is set.
    auto *source = new StateVoteSource(&binder);
    QCOMPARE(source->parent(), &binder);
    QVERIFY(binder.hasVoter(source));
    source->setFirstVote(false);
    QVERIFY(!binder.isEnabled());
    QVERIFY(binder.isVisible());
    source->setSecondVote(false);
    QVERIFY(!binder.isVisible());
    // Deleting a child by hand is fine in Qt, as it takes itself off its parent's list and is not
    // deleted twice. Both votes go with it.
    delete source;
    QVERIFY(binder.isEnabled());
    QVERIFY(binder.isVisible());
}

void tst_ActionStateBinder::voteSourceSendsOnlyChanges()
{
    ActionStateBinder binder(nullptr, true);
    StateVoteSource source;
    source.addTarget(&binder, true, false);
    QObject other;
    binder.setFirstKindVote(false, &other);
    // Withdrawn before the spy exists, so counting starts with the binder enabled.
    binder.forgetVoter(&other);
    QSignalSpy enabled(&binder, &ActionStateBinder::enabledChanged);
    source.setFirstVote(true); // its current value: nothing is sent
    QCOMPARE(enabled.count(), 0);
    source.setFirstVote(false);
    QCOMPARE(enabled.count(), 1);
    source.setSecondVote(false); // not a second-kind voter here
    QVERIFY(binder.isVisible());
}

void tst_ActionStateBinder::voteSourceOnSeveralBinders()
{
    ActionStateBinder first(nullptr, true);
    ActionStateBinder second(nullptr, true);
    StateVoteSource source;
    source.addTarget(&first, true, true);
    // The two flags choose which kinds of vote reach a target. This one gets the second kind
    // alone, so the calls below hide it but leave it enabled.
    source.addTarget(&second, false, true);
    source.addTarget(nullptr, true, true);
    QCOMPARE(source.targetCount(), 2);
    source.setFirstVote(false);
    source.setSecondVote(false);
    QVERIFY(!first.isEnabled());
    QVERIFY(second.isEnabled());
    QVERIFY(!first.isVisible());
    QVERIFY(!second.isVisible());
}

void tst_ActionStateBinder::removeTargetRecomputes()
{
    ActionStateBinder binder(nullptr, true);
    StateVoteSource source;
    source.addTarget(&binder, true, true);
    source.addTarget(&binder, true, false); // listed twice
    source.setFirstVote(false);
    QVERIFY(!binder.isEnabled());
    // One call removes both entries of this binder. If one stayed, the votes sent below would
    // disable it again.
    source.removeTarget(&binder);
    QCOMPARE(source.targetCount(), 0);
    QVERIFY(binder.isEnabled());
    QVERIFY(!binder.hasVoter(&source));
    // The source still holds false and sends only changes, so it must go to true first for the
    // next false to be a real change.
    source.setFirstVote(true);
    source.setFirstVote(false);
    QVERIFY(binder.isEnabled());
    source.removeTarget(nullptr);
}

void tst_ActionStateBinder::destroyedBinderIsSkipped()
{
    StateVoteSource source;
    auto *gone = new ActionStateBinder(nullptr, true);
    ActionStateBinder kept(nullptr, true);
    source.addTarget(gone, true, true);
    source.addTarget(&kept, true, true);
    // The source has to drop a destroyed binder by itself, or the votes below would go through a
    // dangling pointer. The count shows 1 before any vote is sent.
    delete gone;
    QCOMPARE(source.targetCount(), 1);
    source.setFirstVote(false);
    source.setSecondVote(false);
    QVERIFY(!kept.isEnabled());
    QVERIFY(!kept.isVisible());
}

void tst_ActionStateBinder::voteSourceProperties()
{
    ActionStateBinder binder(nullptr, true);
    auto *source = new StateVoteSource(&binder);
    // setProperty returns true only for a declared property; an unknown name would become a
    // dynamic property and return false.
    QVERIFY(source->setProperty("enabled", false));
    QVERIFY(source->setProperty("visible", false));
    QCOMPARE(source->property("enabled").toBool(), false);
    QVERIFY(!binder.isEnabled());
    QVERIFY(!binder.isVisible());
    const QMetaObject *meta = source->metaObject();
    // propertyOffset is the index of the first property the class declares itself, after the
    // inherited ones, so the order of the two declarations is fixed here too.
    QCOMPARE(QString::fromLatin1(meta->property(meta->propertyOffset()).name()), QStringLiteral("enabled"));
    QCOMPARE(QString::fromLatin1(meta->property(meta->propertyOffset() + 1).name()), QStringLiteral("visible"));
}

QTEST_MAIN(tst_ActionStateBinder)
#include "tst_actionstatebinder.moc"
