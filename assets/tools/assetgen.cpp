// Turns the asset sources into the run-time data folder: SVG drawings become PNG skin pictures
// (optionally in the three tool-list states), tone descriptions become WAV files, plain files are
// copied and demo portraits are drawn as JPEG photos. Driven by assets/manifest.txt (UTF-8).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtEndian>

#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

namespace {

struct StateColours
{
    const char* suffix;
    const char* fg;
    const char* bg;
};

// Normal, hovered (active) and pressed (selected) looks of a skin picture.
const StateColours kStates[] = {
    {"n", "#9aa6b4", "none"},
    {"h", "#ffffff", "#2a3542"},
    {"p", "#3fa9f5", "#1d2733"},
};

bool ensureParent(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

bool renderSvg(const QByteArray& svg, const QString& out, int w, int h)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "assetgen: invalid SVG for %s\n", qPrintable(out));
        return false;
    }
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return ensureParent(out) && image.save(out, "PNG");
}

QByteArray withColours(QByteArray svg, const char* fg, const char* bg)
{
    return svg.replace("@FG@", fg).replace("@BG@", bg);
}

bool writeTone(const QString& out, double freq, int ms)
{
    const int rate = 16000;
    const int samples = rate * ms / 1000;
    QByteArray pcm;
    pcm.resize(samples * 2);
    for (int i = 0; i < samples; ++i) {
        // Two-tone chime with a soft envelope so that it does not click.
        const double t = double(i) / rate;
        const double env = std::min(1.0, std::min(t * 40.0, (double(samples - i) / rate) * 40.0));
        const double f = (i * 4 / samples) % 2 ? freq * 1.25 : freq;
        const auto v = qint16(std::sin(2 * M_PI * f * t) * 12000 * env);
        qToLittleEndian(v, pcm.data() + 2 * i);
    }
    QByteArray wav;
    auto put32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto put16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    put32(36 + pcm.size());
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(pcm.size());
    wav.append(pcm);
    QFile file(out);
    return ensureParent(out) && file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

// A made-up head and shoulders, the same for the same seed.
QImage portrait(int w, int h, quint32 seed)
{
    QRandomGenerator random(seed);
    auto colour = [&random](int lo, int hi) {
        return QColor(random.bounded(lo, hi), random.bounded(lo, hi), random.bounded(lo, hi));
    };
    const QColor skins[] = {QColor(241, 204, 176), QColor(224, 172, 130), QColor(176, 122, 86),
                            QColor(120, 82, 58)};
    const QColor hairs[] = {QColor(30, 24, 20), QColor(92, 60, 32), QColor(180, 140, 80),
                            QColor(150, 150, 150)};
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour(150, 230));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour(30, 140));
    p.drawEllipse(QRectF(w * 0.08, h * 0.70, w * 0.84, h * 0.6));
    const QColor skin = skins[random.bounded(4)];
    p.setBrush(skin);
    p.drawRect(QRectF(w * 0.42, h * 0.55, w * 0.16, h * 0.2));
    const QRectF head(w * 0.27, h * 0.18, w * 0.46, h * 0.46);
    p.setBrush(hairs[random.bounded(4)]);
    p.drawEllipse(head.adjusted(-w * 0.03, -h * 0.04, w * 0.03, -h * 0.12));
    p.setBrush(skin);
    p.drawEllipse(head.adjusted(0, h * 0.04, 0, 0));
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QPointF(w * 0.41, h * 0.40), w * 0.03, h * 0.02);
    p.drawEllipse(QPointF(w * 0.59, h * 0.40), w * 0.03, h * 0.02);
    p.setPen(QPen(QColor(150, 70, 70), w * 0.015));
    p.drawArc(QRectF(w * 0.42, h * 0.47, w * 0.16, h * 0.08), 200 * 16, 140 * 16);
    return image;
}

// A photo too large for a device: noise does not compress.
QImage noise(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

bool saveJpeg(const QImage& image, const QString& out)
{
    return ensureParent(out) && image.save(out, "JPEG", 92);
}

bool copyFile(const QString& from, const QString& to)
{
    if (!ensureParent(to))
        return false;
    QFile::remove(to);
    return QFile::copy(from, to);
}

bool runLine(const QStringList& f, const QDir& src, const QDir& out)
{
    const QString kind = f.value(0);
    if (kind == "png" || kind == "states") {
        QFile file(src.filePath(f.value(1)));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "assetgen: cannot read %s\n", qPrintable(file.fileName()));
            return false;
        }
        const QByteArray svg = file.readAll();
        const int w = f.value(3).toInt();
        const int h = f.value(4).toInt();
        if (kind == "png")
            return renderSvg(withColours(svg, kStates[0].fg, kStates[0].bg),
                             out.filePath(f.value(2)), w, h);
        for (const auto& state : kStates) {
            QString name = f.value(2);
            name.replace("{s}", state.suffix);
            if (!renderSvg(withColours(svg, state.fg, state.bg), out.filePath(name), w, h))
                return false;
        }
        return true;
    }
    if (kind == "tone")
        return writeTone(out.filePath(f.value(1)), f.value(2).toDouble(), f.value(3).toInt());
    if (kind == "copy")
        return copyFile(src.filePath(f.value(1)), out.filePath(f.value(2)));
    if (kind == "photo")
        return saveJpeg(portrait(f.value(2).toInt(), f.value(3).toInt(), f.value(4).toUInt()),
                        out.filePath(f.value(1)));
    if (kind == "noise")
        return saveJpeg(noise(f.value(2).toInt(), f.value(3).toInt()), out.filePath(f.value(1)));
    std::fprintf(stderr, "assetgen: unknown line kind '%s'\n", qPrintable(kind));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: assetgen MANIFEST SOURCE_DIR OUTPUT_DIR\n");
        return 2;
    }
    QFile manifest(QString::fromLocal8Bit(argv[1]));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "assetgen: cannot read the manifest\n");
        return 1;
    }
    const QDir src(QString::fromLocal8Bit(argv[2]));
    const QDir out(QString::fromLocal8Bit(argv[3]));
    QTextStream in(&manifest);
    in.setCodec("UTF-8");
    int failures = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!runLine(line.split(QRegExp("\\s+")), src, out))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
