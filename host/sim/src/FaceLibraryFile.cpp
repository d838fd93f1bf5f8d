/*
 * Turns a face library into a password-protected block of bytes and back. Write serialises the
 * library, derives a key from the password with PBKDF2 and seals the payload with AES-256-GCM,
 * with the header as authenticated data. Read takes the checks in order: size and magic,
 * iterations, length, key check, decryption, and last the payload itself. serialize and
 * deserialize must name the same fields in the same order.
 */
#include <Sim/FaceLibraryFile.h>

#include <QDataStream>
#include <QIODevice>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <memory>

namespace Sim {
namespace {

// Layout: magic, salt, iterations, nonce, payload length, key check; then the sealed payload and
// its tag. The header is authenticated with the payload. The key check tells a wrong password
// from a file that was cut short or altered.
const char kMagic[8] = {'O', 'R', 'L', 'F', 'D', 'B', '2', '\0'};
const int kSaltSize = 16;
const int kIvSize = 12;
const int kTagSize = 16;
const int kKeySize = 32;
const int kCheckSize = 16;
// Written into the file, so raising it leaves older files readable. Read accepts up to ten times
// this value.
const quint32 kIterations = 100000;
// The fields before it take 8 + 16 + 4 + 12 bytes, so the length is at 40, the key check at 44 and
// the payload at 60. Changing a size makes files already written unreadable.
const int kLengthOffset = int(sizeof(kMagic)) + kSaltSize + 4 + kIvSize;
const int kCheckOffset = kLengthOffset + 4;
const int kHeaderSize = kCheckOffset + kCheckSize;
// To be raised when the fields change, as deserialize refuses any other number.
const quint32 kPayloadVersion = 1;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// The content key and its check value: a one-way digest of the key, which tells whether a
/// password gives the right key without saying anything about the key.
struct DerivedKeys
{
    unsigned char key[kKeySize];
    unsigned char check[kCheckSize];
    // Wipes the key on every way out of Read and Write, early returns included. OPENSSL_cleanse is
    // used because a plain memset before the end of life may be optimised away.
    ~DerivedKeys()
    {
        OPENSSL_cleanse(key, sizeof key);
        OPENSSL_cleanse(check, sizeof check);
    }
};

// Fills key with PBKDF2 over the password and salt, then fills check with the first 16 bytes of
// SHA-256 over a label and that key.
bool deriveKeys(const std::string& password, const unsigned char* salt, quint32 iterations,
                DerivedKeys* keys)
{
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), salt, kSaltSize, int(iterations),
                          EVP_sha256(), kKeySize, keys->key) != 1)
        return false;
    // Part of the file format: with another text, the right password would be reported as wrong
    // for existing files. The closing zero is hashed too, as sizeof counts it.
    static const char kLabel[] = "face library key check";
    unsigned char input[sizeof kLabel + kKeySize];
    std::memcpy(input, kLabel, sizeof kLabel);
    std::memcpy(input + sizeof kLabel, keys->key, kKeySize);
    unsigned char digest[EVP_MAX_MD_SIZE];
    const bool ok = EVP_Digest(input, sizeof input, digest, nullptr, EVP_sha256(), nullptr) == 1;
    std::memcpy(keys->check, digest, kCheckSize);
    // This buffer holds a copy of the key, so it is wiped as well.
    OPENSSL_cleanse(input, sizeof input);
    OPENSSL_cleanse(digest, sizeof digest);
    return ok;
}

// Goes by length, so zero bytes inside the text are kept.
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
    // Fixes the encoding whatever Qt release is in use; deserialize has to set the same version.
    out.setVersion(QDataStream::Qt_5_15);
    out << kPayloadVersion << toBytes(library.id) << toBytes(library.name)
        << qint32(library.blacklist)
        << QVector<int>(library.channelIds.begin(), library.channelIds.end())
        << QVector<int>(library.thresholds.begin(), library.thresholds.end())
        << quint32(library.persons.size());
    for (const StoredPerson& person : library.persons) {
        // The group id and name of the entry are not written, since deserialize takes them from
        // the library.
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
    // Checked before the values are used, because a failed stream leaves defaults behind.
    if (in.status() != QDataStream::Ok || version != kPayloadVersion)
        return false;
    StoredLibrary library;
    library.id = fromBytes(id);
    library.name = fromBytes(name);
    library.blacklist = blacklist;
    library.channelIds.assign(channels.begin(), channels.end());
    library.thresholds.assign(thresholds.begin(), thresholds.end());
    // The status check ends the loop at the first failed read, so a count larger than the data
    // does not run on to its end.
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
        // The same order as the texts in serialize; swapping two would mix up fields without any
        // error.
        std::string* fields[8] = {&e.certificateNo, &e.nation, &e.province, &e.city,
                                  &e.address,       &e.name,   &e.uid,      &e.identifier};
        for (int f = 0; f < 8; ++f)
            *fields[f] = fromBytes(texts[f]);
        e.groupId = library.id;
        e.groupName = library.name;
        library.persons.push_back(person);
    }
    // One failed read rejects the whole library, and the caller's object stays as it was.
    if (in.status() != QDataStream::Ok)
        return false;
    *out = library;
    return true;
}

} // namespace

QByteArray FaceLibraryFile::Write(const StoredLibrary& library, const std::string& password)
{
    // An empty result stands for failure throughout; the export handler turns it into its own
    // state.
    if (password.empty())
        return {};
    // Drawn afresh for each file. GCM must not use a nonce twice with one key, and the salt gives
    // equal passwords different keys.
    unsigned char salt[kSaltSize];
    unsigned char iv[kIvSize];
    DerivedKeys keys;
    if (RAND_bytes(salt, kSaltSize) != 1 || RAND_bytes(iv, kIvSize) != 1 ||
        !deriveKeys(password, salt, kIterations, &keys))
        return {};
    const QByteArray plain = serialize(library);
    QByteArray header(kMagic, int(sizeof(kMagic)));
    header.append(reinterpret_cast<const char*>(salt), kSaltSize);
    // Appends four bytes in big-endian order, the default of QDataStream, which Read relies on
    // too.
    QDataStream(&header, QIODevice::Append) << kIterations;
    header.append(reinterpret_cast<const char*>(iv), kIvSize);
    QDataStream(&header, QIODevice::Append) << quint32(plain.size());
    header.append(reinterpret_cast<const char*>(keys.check), kCheckSize);

    // GCM keeps the length of the text, and the tag follows it. A payload of 100 bytes makes a
    // file of 60 + 100 + 16 = 176 bytes.
    QByteArray sealed(plain.size() + kTagSize, '\0');
    auto* cipher = reinterpret_cast<unsigned char*>(sealed.data());
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0, total = 0;
    // The order matters and the chain stops at the first failure. The update without an output
    // buffer feeds in the header as authenticated data, and the tag can be fetched only after the
    // final call.
    const bool ok =
        context &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, keys.key, iv) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(header.constData()),
                          header.size()) == 1 &&
        EVP_EncryptUpdate(context.get(), cipher, &length,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          plain.size()) == 1 &&
        (total = length, EVP_EncryptFinal_ex(context.get(), cipher + total, &length) == 1) &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                            cipher + total + length) == 1;
    return ok ? header + sealed : QByteArray();
}

FaceLibraryFile::Result FaceLibraryFile::Read(const QByteArray& file, const std::string& password,
                                              StoredLibrary* out)
{
    // The shortest file that passes has 76 bytes: the header and the tag around an empty payload.
    if (file.size() < kHeaderSize + kTagSize || !file.startsWith(QByteArray(kMagic, 8)))
        return NotALibraryFile;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
    const unsigned char* salt = bytes + sizeof(kMagic);
    const unsigned char* iv = salt + kSaltSize + 4;
    quint32 iterations = 0;
    quint32 payloadSize = 0;
    QDataStream(file.mid(int(sizeof(kMagic)) + kSaltSize, 4)) >> iterations;
    QDataStream(file.mid(kLengthOffset, 4)) >> payloadSize;
    // This number is used before anything has been authenticated, so it is bounded: a damaged
    // value could otherwise keep the derivation busy for a very long time.
    if (iterations == 0 || iterations > 10 * kIterations)
        return NotALibraryFile;
    // Cut short or grown: damaged, whatever the password.
    if (qint64(file.size()) != qint64(kHeaderSize) + payloadSize + kTagSize)
        return NotALibraryFile;
    DerivedKeys keys;
    if (!deriveKeys(password, salt, iterations, &keys))
        return NotALibraryFile;
    // Compares in constant time. A mismatch is reported as a wrong password, and a damaged salt or
    // check value ends here as well.
    if (CRYPTO_memcmp(keys.check, bytes + kCheckOffset, kCheckSize) != 0)
        return WrongPassword;
    // Fits an int, because the length check has tied it to the size of the file.
    const int cipherSize = int(payloadSize);
    const unsigned char* cipher = bytes + kHeaderSize;
    QByteArray tag = file.right(kTagSize);
    QByteArray plain(cipherSize, '\0');
    auto* target = reinterpret_cast<unsigned char*>(plain.data());
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0, total = 0;
    // Text is written to plain before the tag is verified, so plain must not be used until the
    // final call has succeeded. The tag has to be set before that call.
    const bool opened =
        context &&
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, keys.key, iv) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, bytes, kHeaderSize) == 1 &&
        EVP_DecryptUpdate(context.get(), target, &length, cipher, cipherSize) == 1 &&
        (total = length,
         EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
        EVP_DecryptFinal_ex(context.get(), target + total, &length) == 1;
    // The key is right, so a content that does not open was altered.
    if (!opened)
        return NotALibraryFile;
    // A payload that opens but cannot be parsed, such as one with another version number, is also
    // reported as not a library file.
    return deserialize(plain, out) ? Ok : NotALibraryFile;
}

} // namespace Sim
