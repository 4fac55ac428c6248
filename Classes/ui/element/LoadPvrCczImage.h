// Sprite-sheet loader. (Foundation placeholder.)
#pragma once

#include "Singleton.h"

class LoadPvrCczImage : public Singleton<LoadPvrCczImage> {};
