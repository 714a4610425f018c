#pragma once

// The core library's handler of one configured web button of the left pane:
// it knows the button's address and how it is opened.

#include <QObject>

class WebButtonLink : public QObject
{
    Q_OBJECT

public:
    explicit WebButtonLink(QObject *parent = nullptr);
    ~WebButtonLink() override;
};
