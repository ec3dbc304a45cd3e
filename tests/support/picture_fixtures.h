#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>
#include <memory>

// Picture files made at test time in a temporary folder: plain colours, a corrupt file, a
// text file posing as a picture, and a real picture far above the decoders' size limit.
class PictureFixtures : public QObject {
    Q_OBJECT
public:
    explicit PictureFixtures(QObject *parent = nullptr) : QObject(parent) {}

    // A width x height picture of one colour, as a JPEG or PNG by the name's suffix.
    Q_INVOKABLE QString solid(const QString &name, const QColor &color, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        const QString path = dir().filePath(name);
        return image.save(path, nullptr, 100) ? path : QString();
    }

    // The first part of a real JPEG, cut off in the middle of its pixels.
    Q_INVOKABLE QString corrupt(const QString &name)
    {
        const QString whole = solid(QStringLiteral("whole-") + name, QColor(0x12, 0x80, 0x40), 400, 400);
        QFile in(whole);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = in.readAll();
        bytes.truncate(bytes.size() / 3);
        // Scramble what is left after the header.
        for (qsizetype i = 200; i < bytes.size(); i += 7)
            bytes[i] = char(bytes[i] ^ 0x5a);
        return write(name, bytes);
    }

    // Text under a picture's name.
    Q_INVOKABLE QString notAPicture(const QString &name)
    {
        return write(name, QByteArrayLiteral("This is a shopping list, not a picture.\nmilk\neggs\n"));
    }

    // A valid side x side PNG (one bit a pixel, so the file stays small while the picture
    // would need side * side * 4 bytes once decoded).
    Q_INVOKABLE QString huge(const QString &name, int side)
    {
        const int rowBytes = (side + 7) / 8;
        QByteArray raw;
        raw.reserve(qsizetype(rowBytes + 1) * side);
        QByteArray row(rowBytes + 1, char(0x55));
        row[0] = 0; // no filter
        for (int y = 0; y < side; ++y)
            raw.append(row);
        QByteArray zlib = qCompress(raw, 9);
        zlib.remove(0, 4); // qCompress puts the length first; the rest is a zlib stream

        QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
        QByteArray header;
        header.append(be32(side)).append(be32(side));
        header.append(char(1)).append(char(0)).append(char(0)).append(char(0)).append(char(0));
        png.append(chunk("IHDR", header));
        png.append(chunk("IDAT", zlib));
        png.append(chunk("IEND", {}));
        return write(name, png);
    }

private:
    QDir dir()
    {
        if (!m_dir)
            m_dir = std::make_unique<QTemporaryDir>();
        return QDir(m_dir->path());
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        QString path = dir().filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return {};
        return path;
    }

    static QByteArray be32(quint32 value)
    {
        QByteArray bytes(4, Qt::Uninitialized);
        qToBigEndian(value, bytes.data());
        return bytes;
    }

    static quint32 crc32(const QByteArray &data)
    {
        static const std::array<quint32, 256> table = [] {
            std::array<quint32, 256> t{};
            for (quint32 n = 0; n < 256; ++n) {
                quint32 c = n;
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xedb88320U ^ (c >> 1) : c >> 1;
                t[n] = c;
            }
            return t;
        }();
        quint32 c = 0xffffffffU;
        for (const char byte : data)
            c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
        return c ^ 0xffffffffU;
    }

    static QByteArray chunk(const char *type, const QByteArray &data)
    {
        QByteArray typed = QByteArray(type) + data;
        return be32(quint32(data.size())) + typed + be32(crc32(typed));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};
