// The own player object and its record, reached through the data pool from anywhere in the game.
#pragma once

class ObjectSelf;
class PlayerData;

// Null before the data pool, its objects or the own role exist.
ObjectSelf* OwnSelf();
PlayerData* OwnPlayer();
