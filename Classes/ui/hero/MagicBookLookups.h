// What the three magic-book screens read alike: the book and slot tables, the book record the server
// sent, a slot's record, the heroes that can fill a level, and the button pictures.
#pragma once

#include <string>
#include <vector>

#include "DBRecord.h"

struct MagicBook;
struct MagicBooks;
struct _MAGICBOOKDB_LOAD;
class ObjectHero;

namespace stage {
class MenuButton;
class Node;
class Sprite;
}  // namespace stage

namespace magicbook {

constexpr int kHeroAttrTable = 1;
constexpr int kBookTable = 78;  // MagicBook.tab: one row per book
constexpr int kSlotTable = 79;  // MagicHero.tab: three rows per slot

constexpr int kBookCount = 6;
constexpr int kLevels = 3;  // levels 0..2 of a slot

// MagicBook.tab cells.
constexpr int kBookIdCell = 0;
constexpr int kBookAvailableCell = 1;  // the book is usable only when this is 1
constexpr int kBookLevelCell = 2;      // player level needed
constexpr int kBookChestValueCell = 4;
constexpr int kBookDescSecondCell = 5;
constexpr int kBookDescFirstCell = 6;
constexpr int kBookNameCell = 7;

// MagicHero.tab cells.
constexpr int kSlotBookCell = 1;
constexpr int kSlotHeroCell = 3;  // the HeroAttr.tab id that fills the level
constexpr int kSlotType1Cell = 4;
constexpr int kSlotValue1Cell = 5;
constexpr int kSlotType2Cell = 6;
constexpr int kSlotValue2Cell = 7;
constexpr int kSlotLevelCell = 8;  // 0 marks a slot's base row

// HeroAttr.tab cells.
constexpr int kHeroKindCell = 1;
constexpr int kHeroNameCell = 2;
constexpr int kHeroQualityCell = 5;
constexpr int kHeroArtCell = 50;

// A slot record's fields. They travel as kind, chest, level, so the record holds them as kind
// (m_value1), level (m_value2) and small chest (m_value3).
constexpr int kEmptyKind = -1;  // a record that stands for a slot with nothing filled
int KindOf(const MagicBook& record);
int LevelOf(const MagicBook& record);
int SmallChestOf(const MagicBook& record);

// Chest states, big and small.
constexpr int kChestNotEarned = 0;
constexpr int kChestToTake = 1;
constexpr int kChestTaken = 2;

DBRecord BookRow(int book);
DBRecord SlotRow(int key);
DBRecord HeroRow(int heroId);
int PlayerLevel();

// The book's row exists, its availability cell is 1 and the player has its level.
bool IsBookOpen(int book);
// The keys of the book's base rows (book cell = book, level cell = 0), in table order.
std::vector<int> SlotKeys(int book);

// The record the server sent last; null before the first answer.
const _MAGICBOOKDB_LOAD* Record();
// Book 1..6 of the record; null without a record or for another book.
const MagicBooks* BookState(int book);
// The slot's kind: the kind cell of the HeroAttr.tab row of the base row's hero; kEmptyKind when a
// row is missing.
int SlotKind(int baseKey);
// Among all thirty records of the book, the last of the slot's kind; else the last empty one; else
// null.
const MagicBook* FindSlotRecord(const MagicBooks& book, int kind);
// The base key's record in the received book, null when there is none.
const MagicBook* SlotRecord(int book, int baseKey);
// Sum of (level + 1) over the book's sent records; 0 without a record.
int FilledLevels(int book);

// Heroes of container 0 of that table id that are not in use (use flag 1, and flag 0 too when
// `freeOfBoth`), in container order.
std::vector<ObjectHero*> FreeHeroes(int tableId, bool freeOfBoth);

// Pictures from the loaded sheets, else image files; null when neither knows the name.
stage::Sprite* Picture(const std::string& name);
// Shows the picture on the sprite (sheet frame first, then file); false when neither knows it.
bool ShowPicture(stage::Sprite* sprite, const std::string& name);
// Replaces the button's normal, pressed and disabled pictures; an empty name keeps that picture.
void SetButtonPictures(stage::MenuButton* button, const std::string& normal, const std::string& pressed,
                       const std::string& disabled);

// A UI text used as a format, filled through the checked formatter.
std::string UiFormat(int id, long long value);
std::string UiFormat(int id, long long first, long long second);

}  // namespace magicbook
