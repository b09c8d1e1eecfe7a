// English: every text comes from the base table.
#include "texts/text_tables.h"

namespace bw {
namespace {

const TextTable& table() {
    static const TextTable kTable;
    return kTable;
}

}  // namespace

Text_en::Text_en() : Text(table()) {}

}  // namespace bw
