#pragma once

#include "Common/CRequestLedger.h"
#include "Common/FaceGroupInfo.h"
#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <ZtGUI/ZtCustomDialog.h>

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace Ui {
class CAddPersonInfo;
}
namespace Halvik {
class IHalvikIntelligent;
}
class QComboBox;

namespace Orlenta {

class CPersonBase;

/// The dialog in which the operator enters or changes one person of a face library: photo (JPG,
/// at most 256 KB), name, gender, birthday, certificate, country, province, city, address and
/// identifier. Modes 0 (add) and 1 (modify) send the request themselves; modes 2 (add into the
/// checked libraries) and 3 (modify from the persons panel) only check the input, and the caller
/// builds the operation with BuildPersonOperation.
class CAddPersonInfo : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    CAddPersonInfo(int64_t deviceHandle, int mode, const Person_info& person,
                   QWidget* parent = nullptr);
    ~CAddPersonInfo() override;

    void SetSdkInterface(Halvik::IHalvikIntelligent* intelligent);
    void SetGroupInfo(const FaceGroupInfo& group) { m_stuGroupInfo = group; }
    /// Modes 0 and 1: the ledger the request is recorded in (its answer goes to the ledger's
    /// owner); without it nothing is sent.
    void SetRequestLedger(CRequestLedger* ledger) { m_ledger = ledger; }
    CRequestLedger::Token RequestToken() const { return m_token; }
    Person_info Result() const { return m_stuResult; }

    void FillFromPerson(const Person_info& person);
    /// A new strategy filled from the form; the caller owns it.
    CPersonBase* BuildPersonOperation();

    QString PhotoPath() const { return m_strPhotoPath; }
    int PhotoSize() const { return m_iPhotoSize; }

public slots:
    void OnBtnLoadPic();
    void OnBtnRegister();
    void OnCancelBtn();
    void OnProvincesChanged(const QString& name);
    void OnTextChanged(const QString& text);
    void OnNationChanged(int index);

private:
    void initForm();
    /// false, with a message, when the file is over the limit; an empty or unreadable file
    /// leaves no data.
    bool loadPhoto(const QString& path);
    void showPhoto(const QString& path);
    int gender() const;
    void place(QString* province, QString* city) const;
    QString nationCode() const;

    std::unique_ptr<Ui::CAddPersonInfo> m_ui;
    int m_iMode = 0;
    int64_t m_lDeviceId = 0;
    QString m_strPhotoPath;
    int m_iPhotoSize = 0;
    QByteArray m_pPhotoData;
    Halvik::IHalvikIntelligent* m_pIntelligent = nullptr;
    QComboBox* m_cardType = nullptr;
    QComboBox* m_nation = nullptr;
    QComboBox* m_province = nullptr;
    QComboBox* m_city = nullptr;
    QList<QStringList> m_listNations;
    QList<QStringList> m_listProvinces;
    Person_info m_stuPerson;
    Person_info m_stuResult;
    FaceGroupInfo m_stuGroupInfo;
    bool m_bPhotoChanged = false;
    CRequestLedger* m_ledger = nullptr;
    CRequestLedger::Token m_token = 0;
};

} // namespace Orlenta
