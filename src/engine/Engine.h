#pragma once

// Everything that game code uses of the engine.

#include "engine/App.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Host.h"
#include "engine/base/Log.h"
#include "engine/base/UptimeClock.h"
#include "engine/base/WallClock.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/GridNode.h"
#include "engine/draw/ParticleBurst.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
