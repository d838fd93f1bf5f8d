#include "ConfigManager/PersonInfoManager/PersonMetaTypes.h"

#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <CardReader/PersonIDEvent_t.h>
#include <Halvik/OperateFacerecognitionDB_t.h>

void RegisterPersonMetaTypes()
{
    qRegisterMetaType<Person_info>("Person_info");
    qRegisterMetaType<QVector<Person_info>>("QVector<Person_info>");
    qRegisterMetaType<Halvik::OperateFacerecognitionDB_t>("Halvik::OperateFacerecognitionDB_t");
    qRegisterMetaType<CardReader::PersonIDEvent_t>("CardReader::PersonIDEvent_t");
}
