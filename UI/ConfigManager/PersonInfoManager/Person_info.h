#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

#include <cstdint>

/// One person of a device face library as the person pages show and edit it. A plain value; it
/// crosses threads by copy in queued signals.
struct Person_info
{
    uint8_t flag = 0;         ///< 1 for a person read from a device
    uint8_t registered = 0;   ///< the person is in the device's library
    uint8_t selected = 0;     ///< ticked in a card or table view
    int32_t modelStatus = 2;  ///< 0, 1 and 4 not modelled; 2 and 3 modelled
    int64_t deviceHandle = 0; ///< id of the device that holds the library
    int64_t localId = 0;
    QString deviceName;
    QString groupId; ///< face library id on the device
    QString groupName;
    QString photoPath; ///< local picture file of the person
    QString nation;    ///< a Nation.xml short code
    QString uid;       ///< the person's id on the device
    QString name;
    int32_t gender = 0;          ///< 0 not stated, 1 male, 2 female
    QString birthday;            ///< "YYYY-MM-DD", empty when unknown
    int32_t certificateType = 0; ///< 1 identity card, 2 passport
    QString certificateNo;
    QString province;
    QString city;
    QString address;
    QString identifier;
};

Q_DECLARE_METATYPE(Person_info)
Q_DECLARE_METATYPE(QVector<Person_info>)
