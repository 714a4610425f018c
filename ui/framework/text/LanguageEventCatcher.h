#pragma once

// The hidden top-level widget of the language change notifier: the
// framework hands every top-level widget its language-change event, and this
// one passes it on to the notifier.

#include <QWidget>

class LanguageChangeNotifier;

class LanguageEventCatcher : public QWidget
{
    Q_OBJECT

public:
    explicit LanguageEventCatcher(LanguageChangeNotifier *notifier);
    ~LanguageEventCatcher() override;

protected:
    bool event(QEvent *event) override;

private:
    LanguageChangeNotifier *m_notifier;
};
