#pragma once

// The web-pop source of a call session: the data of the calling party that
// the provider's web-pop page is opened with (a caller's number, say). The
// provider sets it for a call (the control API's sendWebPop); changed asks
// the pages that follow it to open again.
//
// Made on first use for its session (of) and owned by it. The data is
// personal: it is never logged, only its length.

#include <QObject>
#include <QString>

class CoreWebPopSource : public QObject
{
    Q_OBJECT

public:
    // The source of a call session (or any owner); null for a null owner.
    static CoreWebPopSource *of(QObject *owner);
    ~CoreWebPopSource() override;

    QString data() const { return m_data; }
    // The core's test: whether the source carries data for a page.
    bool hasData() const { return !m_data.isEmpty(); }

    // Control API: new data (empty clears it) and changed.
    void setData(const QString &data);

signals:
    void changed();

private:
    explicit CoreWebPopSource(QObject *parent);

    QString m_data;
};
