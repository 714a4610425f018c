#pragma once

// How a meeting of the meeting-guest client ended: its close code
// (LiveMeeting::CloseCode; None when it ended without a reason). The meeting
// account makes it when the meeting ends and owns it.

#include <QObject>

class MeetingEndInfo : public QObject
{
    Q_OBJECT

public:
    explicit MeetingEndInfo(int closeCode, QObject *parent = nullptr);
    ~MeetingEndInfo() override;

    int closeCode() const { return m_closeCode; }

private:
    const int m_closeCode;
};
