// Feeds arbitrary bytes to the catalogue reader and its record layer. Any crash, memory
// error, undefined behaviour or broken invariant below is a fault.
#include "ui/home/data/home_document.h"
#include "ui/home/data/json_reader.h"
#include "ui/home/data/scalar_text.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace orvane;

namespace {

void walk(const QCborValue &v, int depth)
{
    if (v.isArray()) {
        for (const QCborValue item : v.toArray())
            walk(item, depth + 1);
    } else if (v.isMap()) {
        for (auto it = v.toMap().cbegin(); it != v.toMap().cend(); ++it)
            walk(it.value(), depth + 1);
    } else {
        (void)scalarText(v);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Warnings about mistyped fields are expected here and would only slow the run.
    QLoggingCategory::setFilterRules(QStringLiteral("orvane.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto value = readJson(text);
    if (value) {
        walk(*value, 0);
        // What was read writes back as JSON that reads again.
        const QByteArray again =
            QJsonDocument::fromVariant(value->toVariant()).toJson(QJsonDocument::Compact);
        if ((value->isMap() || value->isArray()) && !readJson(again)) {
            std::fprintf(stderr, "read, written, not read again: %s\n", again.constData());
            std::abort();
        }
    }
    const HomeLists lists = decodeHomeDocument(text, HomeKey::All);
    if (lists.ok != (value && value->isMap()) && lists.ok) {
        std::fprintf(stderr, "decoded a document the reader refused\n");
        std::abort();
    }
    for (const auto &c : lists.categories)
        (void)c.categoryData.toVariantList();
    for (const auto &s : lists.specialists) {
        if (!(s.rating >= 0.0 && s.rating <= 5.0)) {
            std::fprintf(stderr, "rating %f outside 0..5\n", s.rating);
            std::abort();
        }
    }
    return 0;
}
