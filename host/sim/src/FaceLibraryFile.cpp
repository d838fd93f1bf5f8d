#include <Sim/FaceLibraryFile.h>

#include <QDataStream>
#include <QIODevice>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Sim {
namespace {

const char kMagic[8] = {'O', 'R', 'L', 'F', 'D', 'B', '1', '\0'};
const int kSaltSize = 16;
const int kIvSize = 12;
const int kTagSize = 16;
const int kKeySize = 32;
const quint32 kIterations = 100000;
const int kHeaderSize = int(sizeof(kMagic)) + kSaltSize + 4 + kIvSize;
const quint32 kPayloadVersion = 1;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool deriveKey(const std::string& password, const unsigned char* salt, quint32 iterations,
               unsigned char* key)
{
    return PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), salt, kSaltSize,
                             int(iterations), EVP_sha256(), kKeySize, key) == 1;
}

QByteArray toBytes(const std::string& text)
{
    return QByteArray(text.data(), int(text.size()));
}

std::string fromBytes(const QByteArray& bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QByteArray serialize(const StoredLibrary& library)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << kPayloadVersion << toBytes(library.id) << toBytes(library.name)
        << qint32(library.blacklist)
        << QVector<int>(library.channelIds.begin(), library.channelIds.end())
        << QVector<int>(library.thresholds.begin(), library.thresholds.end())
        << quint32(library.persons.size());
    for (const StoredPerson& person : library.persons) {
        const PersonEntryRecord& e = person.entry;
        out << quint16(e.birthYear) << quint8(e.birthMonth) << quint8(e.birthDay)
            << quint8(e.gender) << qint32(e.certificateType) << toBytes(e.certificateNo)
            << toBytes(e.nation) << toBytes(e.province) << toBytes(e.city) << toBytes(e.address)
            << toBytes(e.name) << toBytes(e.uid) << toBytes(e.identifier) << person.photo;
    }
    return payload;
}

bool deserialize(const QByteArray& payload, StoredLibrary* out)
{
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 version = 0;
    QByteArray id, name;
    qint32 blacklist = 0;
    QVector<int> channels, thresholds;
    quint32 count = 0;
    in >> version >> id >> name >> blacklist >> channels >> thresholds >> count;
    if (in.status() != QDataStream::Ok || version != kPayloadVersion)
        return false;
    StoredLibrary library;
    library.id = fromBytes(id);
    library.name = fromBytes(name);
    library.blacklist = blacklist;
    library.channelIds.assign(channels.begin(), channels.end());
    library.thresholds.assign(thresholds.begin(), thresholds.end());
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        StoredPerson person;
        PersonEntryRecord& e = person.entry;
        quint16 year = 0;
        quint8 month = 0, day = 0, gender = 0;
        qint32 certificateType = 0;
        QByteArray texts[8];
        in >> year >> month >> day >> gender >> certificateType;
        for (QByteArray& text : texts)
            in >> text;
        in >> person.photo;
        e.birthYear = year;
        e.birthMonth = month;
        e.birthDay = day;
        e.gender = gender;
        e.certificateType = certificateType;
        std::string* fields[8] = {&e.certificateNo, &e.nation, &e.province, &e.city,
                                  &e.address,       &e.name,   &e.uid,      &e.identifier};
        for (int f = 0; f < 8; ++f)
            *fields[f] = fromBytes(texts[f]);
        e.groupId = library.id;
        e.groupName = library.name;
        library.persons.push_back(person);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    *out = library;
    return true;
}

} // namespace

QByteArray FaceLibraryFile::Write(const StoredLibrary& library, const std::string& password)
{
    if (password.empty())
        return {};
    unsigned char salt[kSaltSize];
    unsigned char iv[kIvSize];
    unsigned char key[kKeySize];
    if (RAND_bytes(salt, kSaltSize) != 1 || RAND_bytes(iv, kIvSize) != 1 ||
        !deriveKey(password, salt, kIterations, key))
        return {};
    QByteArray header(kMagic, int(sizeof(kMagic)));
    header.append(reinterpret_cast<const char*>(salt), kSaltSize);
    QDataStream(&header, QIODevice::Append) << kIterations;
    header.append(reinterpret_cast<const char*>(iv), kIvSize);

    const QByteArray plain = serialize(library);
    QByteArray sealed(plain.size() + kTagSize, '\0');
    auto* cipher = reinterpret_cast<unsigned char*>(sealed.data());
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0, total = 0;
    const bool ok =
        context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, iv) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(header.constData()),
                          header.size()) == 1 &&
        EVP_EncryptUpdate(context.get(), cipher, &length,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          plain.size()) == 1 &&
        (total = length, EVP_EncryptFinal_ex(context.get(), cipher + total, &length) == 1) &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                            cipher + total + length) == 1;
    OPENSSL_cleanse(key, sizeof(key));
    return ok ? header + sealed : QByteArray();
}

FaceLibraryFile::Result FaceLibraryFile::Read(const QByteArray& file, const std::string& password,
                                              StoredLibrary* out)
{
    if (file.size() < kHeaderSize + kTagSize || !file.startsWith(QByteArray(kMagic, 8)))
        return NotALibraryFile;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
    const unsigned char* salt = bytes + sizeof(kMagic);
    quint32 iterations = 0;
    QDataStream(file.mid(int(sizeof(kMagic)) + kSaltSize, 4)) >> iterations;
    const unsigned char* iv = salt + kSaltSize + 4;
    if (iterations == 0 || iterations > 10 * kIterations)
        return NotALibraryFile;
    unsigned char key[kKeySize];
    if (!deriveKey(password, salt, iterations, key))
        return NotALibraryFile;
    const int cipherSize = file.size() - kHeaderSize - kTagSize;
    const unsigned char* cipher = bytes + kHeaderSize;
    QByteArray tag = file.right(kTagSize);
    QByteArray plain(cipherSize, '\0');
    auto* target = reinterpret_cast<unsigned char*>(plain.data());
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0, total = 0;
    const bool opened =
        context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, iv) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, bytes, kHeaderSize) == 1 &&
        EVP_DecryptUpdate(context.get(), target, &length, cipher, cipherSize) == 1 &&
        (total = length,
         EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
        EVP_DecryptFinal_ex(context.get(), target + total, &length) == 1;
    OPENSSL_cleanse(key, sizeof(key));
    if (!opened)
        return WrongPassword;
    return deserialize(plain, out) ? Ok : NotALibraryFile;
}

} // namespace Sim
