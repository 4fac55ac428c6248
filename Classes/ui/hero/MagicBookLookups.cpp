// What the magic-book screens read alike: tables, the received record, slot records and free heroes.
#include "hero/MagicBookLookups.h"

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "MagicBook/MagicBookRecords.h"
#include "MagicBookData.h"
#include "ModelValues.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"

namespace magicbook {

namespace {

// Turns table rows and the received book record into the answers the magic-book screens need, such
// as whether a book is open, which record belongs to a slot and how far a book is filled. A slot
// is matched to its record by hero kind, reached from the slot's base row through its hero's row.
// Nothing is cached, so each call reads the current tables, player and pool. Missing tables, rows,
// player or record end in an empty row, null, zero, an empty list or the empty kind, which callers
// have to expect.
DBRecord RowOf(int table, int key) {
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* db = tables ? tables->GetDataBase(table) : nullptr;
    return db ? db->GetRecordByIndexKey(key) : DBRecord();
}

}  // namespace

int KindOf(const MagicBook& record) {
    return record.m_value1;
}

int LevelOf(const MagicBook& record) {
    return record.m_value2;
}

int SmallChestOf(const MagicBook& record) {
    return record.m_value3;
}

DBRecord BookRow(int book) {
    return RowOf(kBookTable, book);
}

DBRecord SlotRow(int key) {
    return RowOf(kSlotTable, key);
}

DBRecord HeroRow(int heroId) {
    return RowOf(kHeroAttrTable, heroId);
}

// Without a player the level is 0, so a book that needs level 1 or more stays closed.
int PlayerLevel() {
    const PlayerData* player = OwnPlayer();
    return player ? player->GetLevel() : 0;
}

bool IsBookOpen(int book) {
    const DBRecord row = BookRow(book);
    // With availability 1 and needed level 30, a player of level 29 finds the book closed and one
    // of level 30 finds it open.
    return row && row.GetInt(kBookAvailableCell, 0) == 1 && PlayerLevel() >= row.GetInt(kBookLevelCell, 0);
}

std::vector<int> SlotKeys(int book) {
    std::vector<int> keys;
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* slots = tables ? tables->GetDataBase(kSlotTable) : nullptr;
    if (!slots) return keys;
    for (int line = 0; line < slots->GetRecordsNum(); ++line) {
        const DBRecord row = slots->GetRecordByLineNum(line);
        // A slot has three rows and only its level 0 row is taken, so each slot counts once. The
        // fallback of -1 keeps a row without a level value from passing as level 0.
        if (row && row.GetInt(kSlotBookCell, -1) == book && row.GetInt(kSlotLevelCell, -1) == 0)
            keys.push_back(row.GetInt(0, 0));
    }
    return keys;
}

const _MAGICBOOKDB_LOAD* Record() {
    const DataPool* pool = DataPool::GetSingletonPtr();
    const MagicBookData* store = pool ? pool->getMagicBookData() : nullptr;
    return store ? store->getBookData() : nullptr;
}

const MagicBooks* BookState(int book) {
    const _MAGICBOOKDB_LOAD* record = Record();
    if (!record || book < 1 || book > _MAGICBOOKDB_LOAD::kBookCount) return nullptr;
    // Books are numbered from 1, so book 1 is m_books[0]. The pointer leads into the record
    // itself, not to a copy.
    return &record->m_books[book - 1];
}

int SlotKind(int baseKey) {
    const DBRecord base = SlotRow(baseKey);
    // The -1 stands in for a missing hero id and is then looked up like any other id.
    const DBRecord hero = base ? HeroRow(base.GetInt(kSlotHeroCell, -1)) : DBRecord();
    return hero ? hero.GetInt(kHeroKindCell, kEmptyKind) : kEmptyKind;
}

const MagicBook* FindSlotRecord(const MagicBooks& book, int kind) {
    const MagicBook* match = nullptr;
    const MagicBook* empty = nullptr;
    // The loop has no early exit, so later records win. With kinds 5, -1, 5, -1, a search for 5
    // gives index 2 and a search for 7 falls back to index 3.
    for (const MagicBook& record : book.m_pages) {
        if (KindOf(record) == kind) match = &record;
        if (KindOf(record) == kEmptyKind) empty = &record;
    }
    return match ? match : empty;
}

const MagicBook* SlotRecord(int book, int baseKey) {
    const MagicBooks* state = BookState(book);
    // A slot whose kind cannot be found searches for kEmptyKind and so gets the last empty record.
    return state ? FindSlotRecord(*state, SlotKind(baseKey)) : nullptr;
}

int FilledLevels(int book) {
    const MagicBooks* state = BookState(book);
    if (!state) return 0;
    int filled = 0;
    const int count = HeldCount(state->m_pageCount, MagicBooks::kPageCapacity);
    // Levels count from 0, hence the + 1: records at levels 0, 2 and 1 add 1 + 3 + 2 = 6. Unlike
    // FindSlotRecord, this stops at the held count.
    for (int i = 0; i < count; ++i) filled += LevelOf(state->m_pages[i]) + 1;
    return filled;
}

std::vector<ObjectHero*> FreeHeroes(int tableId, bool freeOfBoth) {
    std::vector<ObjectHero*> heroes;
    const ObjectSelf* self = OwnSelf();
    if (!self) return heroes;
    for (int pos = 0; pos < ObjectPlayer::kHeroSlots; ++pos) {
        ObjectHero* hero = self->getHero(static_cast<unsigned>(pos), EM_HERO_CONTAINER_NORMAL);
        // Use flag 1 rules a hero out in either mode. A hero with only flag 0 set is listed unless
        // freeOfBoth is true.
        if (!hero || hero->GetTableID() != tableId || hero->IsUseHero(1)) continue;
        if (freeOfBoth && hero->IsUseHero(0)) continue;
        heroes.push_back(hero);
    }
    return heroes;
}

// A sheet frame wins over an image file of the same name.
stage::Sprite* Picture(const std::string& name) {
    stage::Sprite* sprite = stage::Sprite::CreateFromFrameName(name);
    return sprite ? sprite : stage::Sprite::CreateFromFile(name);
}

bool ShowPicture(stage::Sprite* sprite, const std::string& name) {
    // The file is tried only when no sheet frame has the name.
    return sprite && (sprite->SetFrameByName(name) || sprite->SetFile(name));
}

void SetButtonPictures(stage::MenuButton* button, const std::string& normal, const std::string& pressed,
                       const std::string& disabled) {
    if (!button) return;
    // Held here: SetImages lets go of the old pictures before it takes the new ones.
    const stage::Ptr<stage::Node> oldNormal(button->NormalImage());
    const stage::Ptr<stage::Node> oldPressed(button->SelectedImage());
    const stage::Ptr<stage::Node> oldDisabled(button->DisabledImage());
    auto pick = [](const std::string& name, stage::Node* old) -> stage::Node* {
        // An empty name and a picture that cannot be loaded both keep the old image, so a wrong
        // name does not blank the button. Equal names still get a separate sprite for each state.
        if (name.empty()) return old;
        stage::Node* made = Picture(name);
        return made ? made : old;
    };
    button->SetImages(pick(normal, oldNormal.Get()), pick(pressed, oldPressed.Get()),
                      pick(disabled, oldDisabled.Get()));
}

// The text of this id is itself the format, so its placeholders have to suit the long long values
// passed here.
std::string UiFormat(int id, long long value) {
    return TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(id, 1), value);
}

std::string UiFormat(int id, long long first, long long second) {
    return TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(id, 1), first, second);
}

}  // namespace magicbook
