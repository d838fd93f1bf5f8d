#pragma once

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace CardReader {

/// Events of PersonIDEvent_t::event.
enum PersonIDEventType
{
    PersonIDCardRead = 1, ///< the only event that carries person data
    PersonIDReaderOnline = 2,
    PersonIDReaderOffline = 3,
};

/// One event of the identity-card reader.
struct PersonIDEvent_t
{
    int32_t event = -1; ///< PersonIDEventType
    QString reservedPath;
    QString photoPath; ///< the picture file of the card's photo
    QDateTime eventTime;
    uint32_t eventSeconds = 0; ///< seconds since 1970
    uint32_t reserved = 0;
    QDate birthday;
    QString name;
    QString idNumber;
    QString address;
    int32_t gender = 0; ///< 0 male, 1 female
};

} // namespace CardReader

Q_DECLARE_METATYPE(CardReader::PersonIDEvent_t)
