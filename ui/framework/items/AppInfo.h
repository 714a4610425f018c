#pragma once

// The QML singleton AppInfo: facts about the running client that pages
// read everywhere (which product variant it is, whether the software
// renderer is in use, the version texts, the access code, whether the
// network is available, the keyboard modifiers of a click). Every answer is
// asked anew at each read; only networkAvailable announces its changes,
// following the core's network object.

#include <QObject>
#include <QString>

class AppInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLiveMeetingVariant READ isLiveMeetingVariant CONSTANT)
    Q_PROPERTY(bool isConferaVariant READ isConferaVariant CONSTANT)
    Q_PROPERTY(bool isUCaaSVariant READ isUCaaSVariant CONSTANT)
    Q_PROPERTY(bool isTeamoraVariant READ isTeamoraVariant CONSTANT)
    Q_PROPERTY(bool is2dRendererEnabled READ is2dRendererEnabled CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString patchVersion READ patchVersion CONSTANT)
    Q_PROPERTY(QString privacyPolicyUrl READ privacyPolicyUrl CONSTANT)
    Q_PROPERTY(QString termsUrl READ termsUrl CONSTANT)
    Q_PROPERTY(QString accessCode READ accessCode CONSTANT)
    Q_PROPERTY(bool networkAvailable READ networkAvailable NOTIFY networkAvailableChanged)

public:
    explicit AppInfo(QObject *parent = nullptr);
    ~AppInfo() override;

    bool isLiveMeetingVariant() const;
    bool isConferaVariant() const;
    bool isUCaaSVariant() const;
    bool isTeamoraVariant() const;
    bool is2dRendererEnabled() const;
    // The client's full dotted version text.
    QString version() const;
    // The version without its last component ("1.0.0" gives "1.0"); empty
    // when the version has a single component.
    QString patchVersion() const;
    // The address of the product's privacy policy.
    QString privacyPolicyUrl() const;
    // The address of the meeting terms a guest agrees to; only the
    // live-meeting variant has them (empty otherwise).
    QString termsUrl() const;
    // The access code the core library answers.
    QString accessCode() const;
    bool networkAvailable() const;

signals:
    void networkAvailableChanged(bool available);

public:
    // The keyboard modifiers held right now (Qt::KeyboardModifiers as an int).
    Q_INVOKABLE int keyboardModifiers() const;
};
