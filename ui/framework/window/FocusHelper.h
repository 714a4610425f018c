#pragma once

// Tells whoever tracks the main window's selection that the active
// communication became the selected item. The main window makes one, owns
// it and publishes it to its page as focusHelper; the page's delegate of the
// active communication calls activeCommsItemSelected() (emitting the signal
// directly) or emitActiveCommsItemSelected().

#include <QObject>

class FocusHelper : public QObject
{
    Q_OBJECT

public:
    explicit FocusHelper(QObject *parent);
    ~FocusHelper() override;

signals:
    void activeCommsItemSelected();

public slots:
    void emitActiveCommsItemSelected();
};
