#pragma once

// One contact of the signed-in user's directory or contact list. Contact
// cards, lists and drag-and-drop hand these objects to pages; the stand-in
// core hands out none yet.

#include <QObject>

class Contact : public QObject
{
    Q_OBJECT

public:
    explicit Contact(QObject *parent = nullptr);
    ~Contact() override;
};
