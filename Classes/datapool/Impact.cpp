// Impact.tab cells by impact id.
#include "Impact.h"

#include "TableRow.h"

namespace {

constexpr int kImpactTable = 8;

DBRecord Row(int id) {
    return TableRowByKey(kImpactTable, id);
}

std::string Text(int id, int cell) {
    return Row(id).GetText(cell, "");
}

void Floats(int id, int first, float& a, float& b, float& c) {
    RowFloats(Row(id), first, a, b, c);
}

}  // namespace

bool Impact::isPlayOnce(int id) {
    // The row is tested before the cell: a missing row would otherwise read as the default 0,
    // which is below 2, and be reported as playing once.
    const DBRecord row = Row(id);
    return row && row.GetInt(2, 0) < 2;
}

std::string Impact::GetIcon(int id) {
    return Text(id, 7);
}

std::string Impact::GetName(int id) {
    return Text(id, 14);
}

std::string Impact::GetDesc(int id) {
    return Text(id, 15);
}

std::string Impact::GetEffect(int id) {
    return Text(id, 16);
}

std::string Impact::GetHitEffect(int id) {
    return Text(id, 17);
}

// The float triple starts at cell 18 and the sound is read from cell 21, so the three values have
// to fit in cells 18 to 20. The hit effect is laid out alike from 22, with its sound at 25.
void Impact::GetEffectParam(int id, float& a, float& b, float& c) {
    Floats(id, 18, a, b, c);
}

std::string Impact::GetEffectSound(int id) {
    return Text(id, 21);
}

void Impact::GetHitEffectParam(int id, float& a, float& b, float& c) {
    Floats(id, 22, a, b, c);
}

std::string Impact::GetHitEffectSound(int id) {
    return Text(id, 25);
}

float Impact::GetEffectPlaySpeed(int id) {
    // 0.0 also stands for a missing row, so a caller cannot tell that from a stored zero.
    return Row(id).GetFloat(26, 0.0f);
}

float Impact::GetHitEffectPlaySpeed(int id) {
    return Row(id).GetFloat(27, 0.0f);
}

int Impact::GetType(int id) {
    return Row(id).GetInt(28, 0);
}
