#pragma once

// The screen share of a communication session: the object the share view
// items and the share commands act on. The preview source (CorePreviewSource)
// hands shares out by id; their preview is whatever the control side set.
//
// A share sends every frame of the shared screen with frameReceived and
// places it in the viewer's area through its translation, zoom and content
// size; the viewer reports its area with setViewWidth and setViewHeight.
// Unless the control side fixes a zoom, the stand-in fits the content into
// the view and centres it.

#include <QImage>
#include <QObject>
#include <QSizeF>

class ShareBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool previewEnabled READ isPreviewEnabled WRITE setPreviewEnabled NOTIFY previewEnabledChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool ownShare READ isOwnShare CONSTANT)
    Q_PROPERTY(bool showsApplication READ showsApplication NOTIFY showsApplicationChanged)

public:
    explicit ShareBase(QObject *parent = nullptr);
    ~ShareBase() override;

    // The live picture of the share; null when there is none yet.
    virtual QImage previewImage() const { return m_previewImage; }
    void setPreviewImage(const QImage &image) { m_previewImage = image; }

    // Where the content sits in the view: its top-left corner in view
    // pixels, its scale and its unscaled size.
    virtual double translationX() const { return m_translationX; }
    virtual double translationY() const { return m_translationY; }
    virtual double zoomFactor() const { return m_zoomFactor; }
    virtual QSizeF contentSize() const { return m_contentSize; }
    // The viewer's area, in pixels.
    virtual void setViewWidth(double width);
    virtual void setViewHeight(double height);
    double viewWidth() const { return m_viewWidth; }
    double viewHeight() const { return m_viewHeight; }
    // The viewer is ready for frames; a viewer calls it once after attaching.
    virtual void start();
    int startCount() const { return m_startCount; }

    // The share's progress as the provider reports it; 0 until it does. The
    // share windows name these states.
    enum ShareState {
        IdleState = 0,            // also the own share stopped
        StoppedState = 4,
        OwnShareRunningState = 5,
        // A running own share takes the next target the user selects.
        TargetSwitchState = 6,
        // The screen selection: the selector window closes on it, and a
        // share may start from it.
        SelectionState = 7
    };
    Q_ENUM(ShareState)
    int state() const { return m_state; }

    // The user's own share: start(true) starts sending the chosen screen
    // (the share then runs, state 5), start(false) stops it (state 0).
    Q_INVOKABLE virtual void start(bool on);
    // Whether the share panel shows a preview of what is shared (the
    // panel's preview switch sets it).
    bool isPreviewEnabled() const { return m_previewEnabled; }
    void setPreviewEnabled(bool enabled);
    // Whether a share in the stopped state (4) has really ended, rather
    // than paused on the far side; false unless the control side says so.
    bool isStopped() const { return m_stopped; }

    // Control side. A frame becomes the content (its size the content size)
    // and the preview, and goes to the viewers.
    void deliverFrame(const QImage &frame);
    void setState(int state);
    // A fixed placement in place of fitting the content into the view;
    // fitToView returns to fitting.
    void setTranslation(double x, double y);
    void setZoomFactor(double zoom);
    void fitToView();
    void setContentSize(const QSizeF &size);
    // The provider asks for the window that shows the share to come up.
    void requestRaise() { emit raiseRequested(); }
    // The provider reports a failure of the share: an error code, and the
    // kind of text that tells the user about it.
    void reportError(int code, int kind) { emit errorReported(code, kind); }
    void setStopped(bool stopped) { m_stopped = stopped; }
    // Whether the share runs under a time limit, and the provider's reports
    // that the limit was reached after a number of seconds, and that the
    // share failed for a reason the user cannot change.
    bool hasTimeLimit() const { return m_timeLimited; }
    void setTimeLimited(bool limited) { m_timeLimited = limited; }
    void reportTimeLimit(uint seconds) { emit timeLimitReached(seconds); }
    void reportFixedError() { emit fixedErrorReported(); }

    // Choosing what to share. The selector first has the targets gathered
    // (prepareSelection, then refreshTargets). A running own share (state
    // 5) enters its selection mode (state 6), in which startSelectedTarget
    // switches it to the target the user picked and runs it again;
    // endSelection leaves the selection without a new target (state 6 back
    // to 5, the screen selection 7 to 0) and reports selectionEnded.
    void prepareSelection();
    virtual void refreshTargets();
    virtual void enterSelectionMode();
    virtual void endSelection();
    virtual void startSelectedTarget();
    int selectionPreparations() const { return m_selectionPreparations; }
    int targetSwitches() const { return m_targetSwitches; }
    // Control side: the person whose screen the share shows changed (the
    // sharer's object when the core has one, and their id).
    void reportSharer(QObject *sharer, const QString &id) { emit currentSharerChanged(sharer, id); }

    // Whether the share is the user's own (which its panel shows, not the
    // session's stage), whatever its state.
    virtual bool isOwnShare() const { return false; }

    // --- What the share menu of a session's window does ------------------
    // The scales the menu offers for the shared content, in percent.
    enum Scale { ScaleHalf = 50, ScaleFull = 100, ScaleDouble = 200 };
    Q_ENUM(Scale)
    // A paused share sends no new frames; the viewers keep the last one.
    // The user pauses a share here (pause), the sharing side pauses it
    // there (setPausedBySharer); only a pause made here is the user's to
    // resume (isResumable).
    bool isPaused() const { return m_pausedHere || m_pausedBySharer; }
    bool isResumable() const { return m_pausedHere && !m_pausedBySharer; }
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    // The content fills the view again (as at the start), or is shown at a
    // fixed scale (a Scale value; any other is ignored), or one step larger
    // or smaller, centred in the view, within a quarter and four times its
    // size.
    Q_INVOKABLE void fitToScreen() { fitToView(); }
    Q_INVOKABLE void setScale(int percent);
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    // The participant whose screen the share shows is made to stop: the
    // share ends and its session lets go of it (ended).
    Q_INVOKABLE void stopParticipantShare();
    // Whether the user's side shows its own application window in what it
    // shares; the user's choice, which the share takes at once.
    bool showsApplication() const { return m_showsApplication; }
    Q_INVOKABLE void setShowApplication(bool show);
    // Control side: the sharing side pauses (true) or resumes (false).
    void setPausedBySharer(bool paused);

signals:
    void frameReceived(const QImage &frame);
    // The placement changed: viewers draw the last frame again.
    void repaintRequested();
    void stateChanged(int state);
    void previewEnabledChanged(bool enabled);
    void raiseRequested();
    void errorReported(int code, int kind);
    void timeLimitReached(uint seconds);
    void fixedErrorReported();
    void selectionEnded();
    void currentSharerChanged(QObject *sharer, const QString &id);
    // The user's own share stopped running (it left state 5).
    void presentingEnded();
    void pausedChanged(bool paused);
    void showsApplicationChanged(bool shows);
    // The share is over; its session lets go of it.
    void ended();

private:
    void updatePlacement();
    void setPauseFlags(bool pausedHere, bool pausedBySharer);
    void applyZoom(double zoom);

    QImage m_previewImage;
    double m_translationX = 0.0;
    double m_translationY = 0.0;
    double m_zoomFactor = 1.0;
    QSizeF m_contentSize;
    double m_viewWidth = 0.0;
    double m_viewHeight = 0.0;
    bool m_fitToView = true;
    int m_startCount = 0;
    int m_state = 0;
    bool m_previewEnabled = true;
    bool m_stopped = false;
    bool m_timeLimited = false;
    int m_selectionPreparations = 0;
    int m_targetSwitches = 0;
    bool m_pausedHere = false;
    bool m_pausedBySharer = false;
    bool m_showsApplication = false;
};
