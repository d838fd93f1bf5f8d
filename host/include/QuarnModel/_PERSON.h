#pragma once

#include <QDate>
#include <QString>

namespace QuarnModel {

/// One person of the host's access-control personnel.
struct _PERSON
{
    QString strPersonID;
    QString strName;
    int nGender = 0;          ///< 0 male, 1 female
    int nCertificateType = 0; ///< 0 identity card, 4 passport
    QString strCertificateNo;
    QDate birthday;
    QString strAddress;
    QString strPhotoFileName; ///< a file of the host's person photo folder
    int nDepartmentID = 0;
    QString strPhone;
    QString strEmail;
};

} // namespace QuarnModel
