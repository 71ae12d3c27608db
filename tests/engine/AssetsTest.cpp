/*
 * Tests how maps, layouts, atlases and pictures are read, and what is left when their files are
 * malformed. The input is mostly made in the test, as text or a small bitmap, and the checks are
 * on the nodes and pictures that come out. Files written to the assets folder are then loaded by
 * name, and missing() lists the names that failed. The two ways in differ: parsing a text throws
 * on bad input, while loading by name reports the file and carries on.
 */
#include "SceneFixture.h"
#include "support/BlindCanvas.h"

#include <thread>

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using AssetsTest = SceneFixture;

// The size becomes attributes of the map and the ids its one layer. As the tileset's first id is
// 1, the tile with id 1 in the tileset is number 2 in the layer, and that is the one with the
// OneWay property.
std::string tmx(std::string_view size, std::string_view ids) {
    return fmt::format(
        R"(<map {}><tileset firstgid="1" tilewidth="8" tileheight="8"><image source="tiles.png"/>
        <tile id="1"><properties><property name="Type" value="OneWay"/></properties></tile></tileset>
        <layer name="stage"><data encoding="csv">{}</data></layer></map>)",
        size, ids);
}

TEST_F(AssetsTest, AMapGivesItsTilesByRowFromTheTop) {
    // The line break after a comma and the id 999 must both be accepted, or there is no map to
    // ask.
    TileMap* map = TileMap::parse(tmx(R"(width="2" height="2")", "1,2,\n0,999"));
    TileLayer* stage = map->layer("stage");
    EXPECT_EQ(stage->tileAt({1, 0}), 2);
    // Column 2 is past the edge of a map two wide and reads as 0, an empty cell, and not as the
    // first cell of the next row.
    EXPECT_EQ(stage->tileAt({2, 0}), 0);
    EXPECT_EQ(map->propertiesOf(2)->at("Type"), "OneWay");

    // Positions are of the tile's centre, counted from the bottom. Column 1 has its centre at 8 +
    // 4 = 12, and the top row of a map 16 high at 16 - 4 = 12. Taking a tile empties its cell, so
    // the second time there is nothing to take.
    EXPECT_EQ(stage->takeTile({1, 0})->position(), Vec2(12, 12));
    EXPECT_EQ(stage->takeTile({1, 0}), nullptr);
}

/// Counts the quads that it is given.
class QuadCounter : public BlindCanvas {
public:
    void drawQuads(Texture&, const Transform&, std::span<const Quad> quads, Blend, Filter) override {
        drawn += quads.size();
    }
    std::size_t drawn = 0;
};

TEST_F(AssetsTest, ALayerGivesNoQuadsForItsClearTiles) {
    // Two tiles side by side: the first has one visible texel, the second none.
    Bitmap bitmap{16, 8, std::vector<Color>(16 * 8, Color(0, 0, 0, 0))};
    // Row 7, column 7 is the last texel of the first tile, so a check that looked at less than the
    // whole tile could miss it.
    bitmap.pixels[7 * 16 + 7] = kWhite;
    auto tileset = std::make_shared<Tileset>();
    tileset->picture = Picture::of(std::move(bitmap));
    tileset->tileWidth = 8;
    tileset->tileHeight = 8;
    auto* layer = make<TileLayer>(tileset, 3, 1, std::vector{1, 2, 1});

    QuadCounter canvas;
    layer->visit(canvas, {}, kWhite);
    EXPECT_EQ(canvas.drawn, 2);
    // The layer has been drawn once already, so the new tile shows only if setTile also affects
    // what later visits draw.
    layer->setTile({1, 0}, 1);
    canvas.drawn = 0;
    layer->visit(canvas, {}, kWhite);
    EXPECT_EQ(canvas.drawn, 3);
}

TEST_F(AssetsTest, AMapsPictureIsFreedWithTheMap) {
    TileMap* map = TileMap::parse(tmx(R"(width="1" height="1")", "1"));
    // The weak pointer watches the texture without keeping it alive. The map was never added to
    // the scene, so it does not outlive the frame that follows.
    const std::weak_ptr texture = map->layer("stage")->takeTile({0, 0})->picture().texture;
    ASSERT_FALSE(texture.expired());

    frames(1);
    EXPECT_TRUE(texture.expired());
}

TEST_F(AssetsTest, AGroupOfOffsetLayersLiesBehindTheMapsOwn) {
    std::string text = tmx(R"(width="1" height="1")", "1");
    // The group is put before the map's own layer, which stays at z order 0 while the group gets
    // -1.
    text.insert(text.find("<layer"), R"(<group name="surround">
        <layer name="woods" offsetx="-8" offsety="8"><data encoding="csv">2</data></layer>
        <imagelayer name="shade" offsety="-4"><image source="../res/tiles.png"/></imagelayer></group>)");
    TileMap* map = TileMap::parse(text);
    EXPECT_EQ(map->layer("stage")->zOrder(), 0);
    EXPECT_EQ(map->need("surround")->zOrder(), -1);
    // Offsets in the file count downwards and positions upwards, so an offsety of 8 becomes -8.
    // The shade's offsety of -4 lifts its top from the map's height of 8 to 12.
    EXPECT_EQ(map->need("surround")->need("woods")->position(), Vec2(-8, -8));
    EXPECT_EQ(map->need("surround")->need("shade")->boundingBox().top(), 12);

    // The number does not fit in 32 bits. It must be refused rather than cut down to some other
    // offset.
    text.replace(text.find("-4"), 2, "-9999999999");
    EXPECT_THROW(TileMap::parse(text), std::runtime_error);
}

TEST_F(AssetsTest, ALayoutIsBuiltThroughItsStylesAndRepeats) {
    // "entry" takes its type and scale from "base" and adds touch, so the label below gets
    // settings from two styles through one name.
    assets.write("Styles.csb",
                 R"({"base": {"type": "Text", "scale": 2}, "entry": {"style": "base", "touch": true}})");
    assets.write("Menu.csb",
                 R"({"children": [{"style": "entry", "name": "lbl%d", "text": "@item%d", "tag": 20,
        "at": [10, 100], "repeat": {"count": 4, "columns": 2, "step": [50, -30]}}]})");

    Node* menu = loadLayout("Menu.csb", [](const std::string& key) { return "<" + key + ">"; });
    // The copies count from 0 and fill two columns, so number 3 is in column 1 of row 1: 10 + 50 =
    // 60 and 100 - 30 = 70. The same number goes into the name and text in place of %d, and is
    // added to the tag: 20 + 3 = 23.
    auto* last = menu->need<Text>("lbl3");
    EXPECT_EQ(last->text(), "<item3>");
    EXPECT_EQ(last->tag(), 23);
    EXPECT_EQ(last->position(), Vec2(60, 70));
    EXPECT_EQ(last->scale(), 2);
    EXPECT_TRUE(last->isTouchEnabled());
    EXPECT_THAT(files().missing(), IsEmpty());

    // Asking for a node that is not there gives a hidden one to work with and puts its name on the
    // list, so the caller needs no check for null.
    EXPECT_FALSE(menu->need<Button>("btnAbsent")->isVisible());
    EXPECT_THAT(files().missing(), ElementsAre("btnAbsent"));
}

TEST_F(AssetsTest, AMalformedFileIsReportedByNameAndPlayGoesOn) {
    // What a failed load leaves depends on the kind: no map, a layout without children, or a
    // sprite that still has a width.
    const auto map = [](const std::string& name) { EXPECT_EQ(TileMap::load(name), nullptr); };
    const auto layout = [](const std::string& name) { EXPECT_THAT(loadLayout(name)->children(), IsEmpty()); };
    const auto atlas = [](const std::string& name) { pictures().loadAtlas(name); };
    const auto animations = [](const std::string& name) { pictures().loadAnimations(name); };
    const auto picture = [](const std::string& name) { EXPECT_GT(make<Sprite>(name)->width(), 0); };
    // The picture is first asked for ahead and then used, so the failure must also be reported
    // when the decoding was begun by preload.
    const auto preloaded = [&](const std::string& name) {
        const std::string_view names[] = {name};
        pictures().preload(names);
        picture(name);
    };

    // The cases cover text that is cut off, well-formed text with wrong contents, and sizes out of
    // proportion. The 100000 open brackets would use up the stack of a parser that called itself
    // for each level without a limit.
    const struct {
        std::string name;
        std::string bytes;
        std::function<void(const std::string&)> load;
    } cases[] = {
        {"cut.tmx", "<map width=", map},
        {"short.tmx", tmx(R"(width="2" height="2")", "1,2,3"), map},
        {"wordy.tmx", tmx(R"(width="1" height="1")", "AAAB=="), map},
        {"huge.tmx", tmx(R"(width="99999" height="99999")", "1"), map},
        {"cut.csb", R"({"children": [)", layout},
        {"deep.csb", std::string(100000, '['), layout},
        {"typed.csb", R"({"children": [{"at": "here"}]})", layout},
        {"unstyled.csb", R"({"children": [{"style": "none"}]})", layout},
        {"outside.plist",
         "<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key>"
         "<string>{{10,10},{99,99}}</string></dict></dict></dict></plist>",
         atlas},
        {"still.plist", "<plist><dict><key>animations</key><dict><key>a</key><dict/></dict></dict></plist>",
         animations},
        {"text.png", "not a picture", picture},
        {"early.png", "not a picture either", preloaded},
    };
    for (const auto& c : cases) {
        assets.write(c.name, c.bytes);
        c.load(c.name);
        // The list grows from case to case, so the check is that it contains the name. No two
        // cases share one.
        EXPECT_THAT(files().missing(), Contains(c.name));
    }
}

TEST_F(AssetsTest, AnAtlasFrameIsReadFromItsTextAndMustLieInsideTheTexture) {
    savePng({8, 4, std::vector<Color>(32)}, assets.path() / "sheet.png");
    const auto atlasWith = [](std::string_view frame) {
        return fmt::format("<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key>"
                           "<string>{}</string></dict></dict><key>metadata</key><dict>"
                           "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>",
                           frame);
    };
    const struct {
        std::string_view frame;
        std::optional<Rect> area;
    } cases[] = {
        {"{{2,1},{6,3}}", Rect(2, 1, 6, 3)},
        {" { {0, 0} , {8,4} } ", Rect(0, 0, 8, 4)},
        {"{{+1,0},{1,1}}", Rect(1, 0, 1, 1)},
        {"{{2,1},{7,3}}", std::nullopt},
        {"{{-1,0},{1,1}}", std::nullopt},
        {"{{0,0},{0,1}}", std::nullopt},
        {"{{0,0},{1}}", std::nullopt},
        {"{{0,0},{1.5,1}}", std::nullopt},
        {"{{99999999999,0},{1,1}}", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new Pictures for each case, so that "a.png" cannot come from the atlas of the case
        // before.
        Pictures atlas;
        if (!c.area) {
            EXPECT_THROW(atlas.parseAtlas(atlasWith(c.frame)), std::runtime_error) << c.frame;
            continue;
        }
        atlas.parseAtlas(atlasWith(c.frame));
        const Rect area = atlas.get("a.png").area;
        EXPECT_TRUE(area.x == c.area->x && area.y == c.area->y && area.width == c.area->width &&
                    area.height == c.area->height)
            << c.frame;
    }
}

TEST_F(AssetsTest, APictureDecodedAheadGoesToTheCardBetweenFramesAndIsKeptOnlyIfAskedToBe) {
    // Notes the textures by address, to be compared with those that get and take return.
    struct Card : BlindCanvas {
        std::vector<const Texture*> prepared;
        void prepare(Texture& texture) override { prepared.push_back(&texture); }
    } card;
    const auto prepareAll = [&](std::size_t count) {
        using namespace std::chrono_literals;
        // Decoding takes its own time, so this goes on until enough pictures have come or 500
        // frames have passed, at least a second with the pauses.
        for (int frame = 0; frame < 500 && card.prepared.size() < count; ++frame) {
            pictures().prepareNext(card);
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_EQ(card.prepared.size(), count) << "the pictures are decoded and handed over one a frame";
    };
    savePng({1, 1, {Color{1, 2, 3}}}, assets.path() / "kept.png");
    savePng({1, 1, {Color{4, 5, 6}}}, assets.path() / "taken.png");
    const std::string_view names[] = {"kept.png", "taken.png"};
    pictures().preload(names);
    prepareAll(2);
    pictures().prepareNext(card);
    EXPECT_EQ(card.prepared.size(), 2u) << "nothing is handed over twice";

    const Texture* kept = pictures().get("kept.png").texture.get();
    EXPECT_EQ(pictures().get("kept.png").texture.get(), kept);
    EXPECT_THAT(card.prepared, Contains(kept));
    // While this copy is held its texture stays alive, so the second take cannot match it by
    // reusing the address.
    const Picture taken = pictures().take("taken.png");
    EXPECT_THAT(card.prepared, Contains(taken.texture.get()));
    EXPECT_NE(pictures().take("taken.png").texture, taken.texture) << "a room's own picture is not kept";
    EXPECT_THAT(files().missing(), IsEmpty());
}

} // namespace
} // namespace engine
