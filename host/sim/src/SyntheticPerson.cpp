/*
 * Generates invented people, with names, addresses, card numbers and looks, for the simulated
 * site. Names and sex come from a fixed table in order, everything else from one generator started
 * with the given seed. Since all draws share that sequence, adding, removing or reordering one
 * changes the people that follow.
 */
#include <Sim/SyntheticPerson.h>

#include <QRandomGenerator>

namespace Sim {
namespace {

struct NameEntry
{
    const char* name;
    int sex;
};

const NameEntry kNames[] = {
    {"张伟", 1},         {"李娜", 2}, {"Alice Martin", 2}, {"王芳", 2},
    {"Omar Haddad", 1},  {"刘洋", 1}, {"Sofia Rossi", 2},  {"陈静", 2},
    {"Jonas Berg", 1},   {"杨磊", 1}, {"Mei O'Neill", 2},  {"赵敏", 2},
    {"Lucas Moreau", 1}, {"黄强", 1}, {"Aiko Tanaka", 2},  {"周杰", 1},
};

const char* const kProvinces[][2] = {
    {"广东", "深圳"}, {"浙江", "杭州"}, {"四川", "成都"},
    {"江苏", "南京"}, {"湖北", "武汉"}, {"山东", "青岛"},
};

const char* const kLibraries[] = {"Staff", "VIP", "Visitors", "黑名单"};

const QColor kSkins[] = {QColor(241, 205, 178), QColor(224, 172, 138), QColor(198, 134, 96),
                         QColor(141, 85, 54),   QColor(255, 219, 190), QColor(176, 118, 82)};
const QColor kHairs[] = {QColor(20, 16, 14),    QColor(70, 44, 26),    QColor(150, 100, 50),
                         QColor(200, 170, 110), QColor(120, 120, 120), QColor(150, 40, 30)};
const QColor kShirts[] = {QColor(40, 70, 140),   QColor(160, 40, 50), QColor(40, 120, 80),
                          QColor(200, 160, 40),  QColor(90, 90, 100), QColor(120, 60, 140),
                          QColor(230, 230, 235), QColor(30, 30, 35)};
const QColor kEyes[] = {QColor(60, 40, 25), QColor(40, 90, 140), QColor(70, 110, 60),
                        QColor(30, 25, 20)};

// Takes the array by reference so that its length is deduced; the result refers to the table entry
// itself, not a copy.
template <typename T, size_t N> const T& pick(const T (&values)[N], QRandomGenerator& random)
{
    return values[random.bounded(int(N))];
}

} // namespace

// People are made one after another from the same sequence, so a larger count with the same seed
// only appends to the list. A count of 0 or less gives an empty list.
QList<SyntheticPerson> SyntheticPerson::MakePeople(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<SyntheticPerson> people;
    const int names = int(sizeof(kNames) / sizeof(kNames[0]));
    for (int i = 0; i < count; ++i) {
        SyntheticPerson person;
        const NameEntry& entry = kNames[i % names];
        person.name = QString::fromUtf8(entry.name);
        // From the second round on, names get a number: with 16 entries, person 16 reuses the
        // first name with " 2" added.
        if (i >= names)
            person.name += QStringLiteral(" %1").arg(i / names + 1);
        person.sex = entry.sex;
        // Years run from 1950 to 2004; days stop at 28 so that the date exists in every month.
        person.birthday =
            QDate(1950 + random.bounded(55), 1 + random.bounded(12), 1 + random.bounded(28));
        // Picks a whole row, so the city always belongs to the province.
        const auto& place = pick(kProvinces, random);
        person.province = QString::fromUtf8(place[0]);
        person.city = QString::fromUtf8(place[1]);
        person.address = QStringLiteral("%1 %2 Road No. %3")
                             .arg(person.city)
                             .arg(QChar('A' + random.bounded(26)))
                             .arg(1 + random.bounded(300));
        // Always 18 characters: 2 fixed, 4 random, 8 for the birthday and 4 random. The upper
        // bound is exclusive, so the random groups run from 1000 to 9998, and no check digit is
        // calculated.
        person.cardId = QStringLiteral("44%1%2%3")
                            .arg(random.bounded(1000, 9999))
                            .arg(person.birthday.toString(QStringLiteral("yyyyMMdd")))
                            .arg(random.bounded(1000, 9999));
        person.library = QString::fromUtf8(pick(kLibraries, random));
        person.skin = pick(kSkins, random);
        person.hair = pick(kHairs, random);
        person.shirt = pick(kShirts, random);
        person.eyes = pick(kEyes, random);
        // Sex 2 gets style 1 or 3 with equal chance; otherwise style 2 comes up one time in four
        // and style 0 the rest.
        person.hairStyle =
            person.sex == 2 ? (random.bounded(2) ? 1 : 3) : (random.bounded(4) == 0 ? 2 : 0);
        person.glasses = random.bounded(3) == 0;
        // The draw happens only for sex 1, so changing an entry's sex in kNames also shifts the
        // values drawn after it.
        person.beard = person.sex == 1 && random.bounded(3) == 0;
        // Factors around 1: widths from 0.85 up to 1.10 and heights from 0.9 up to 1.1, upper ends
        // excluded.
        person.faceWidth = 0.85 + random.bounded(0.25);
        person.faceHeight = 0.9 + random.bounded(0.2);
        people.append(person);
    }
    return people;
}

} // namespace Sim
