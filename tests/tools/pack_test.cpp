/*
 * Packs small content folders with the real packer and opens the archives with the engine's own
 * readers, so writer and reader are tested against each other. The fixture's helpers write art and
 * templates into a scratch folder, Run packs it and returns the complaints, and Open and
 * SpriteNamed read from the output. A test therefore writes its content first, calls Run, and
 * reads archives after that. The Zip test works in memory, without the fixture.
 */
#include <gmock/gmock.h>

#include "engine/assets/archive.h"
#include "engine/assets/cipher.h"
#include "engine/assets/zip_reader.h"
#include "engine/core/fault.h"
#include "pack/archive_writer.h"
#include "pack/packer.h"
#include "support/scratch_folder.h"

namespace hall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A content folder with one scene, "cake", which is packed for real and read back as the game reads it.
class Pack : public testing::Test {
protected:
    Pack() {
        folder.Write("content/scenes.json", R"({"Common": {"atlases": ["common"], "templates": ["common"]},
                                                "cake": {"atlases": ["cake"], "templates": ["cake"]}})");
        folder.Write("content/art/style.css", ".o { stroke: #5b3426; stroke-width: 4 }");
    }

    void Draw(const std::string& file, const std::string& elements) {
        folder.Write("content/art/" + file, "<svg>\n" + elements + "</svg>");
    }
    void WriteTemplate(const std::string& name, const std::string& json) {
        folder.Write("content/templates/" + name + ".json", json);
    }
    // An empty list means that there were no complaints. Output and cache stay in the scratch
    // folder, so a second call in one test builds on the first.
    std::vector<std::string> Run() {
        return pack::Pack({folder / "content", folder / "out", TASTEHALL_FONT_DIR, "Key!"},
                          pack::Cache(folder / "cache"));
    }

    std::string PathOf(const std::string& archive) const { return folder / ("out/data/AssetBundle/" + archive); }
    // The prefix length is worked out from the file name without its folder: for
    // "Atlas/cakeatlas.ab" that is "cakeatlas.ab".
    ArchivePtr Open(const std::string& archive) const {
        return Archive::FromFile(PathOf(archive), ArchivePrefixLength(archive.substr(archive.find('/') + 1)));
    }
    SpritePtr SpriteNamed(const std::string& name) const { return Open("Atlas/cakeatlas.ab")->FindSprite(name); }
    Pixel MiddleOf(const std::string& name) const {
        const Image ink = SpriteNamed(name)->ReadInk();
        return ink.At(ink.Width() / 2, ink.Height() / 2);
    }

    ScratchFolder folder;
};

TEST_F(Pack, TrimsSpritesButKeepsTheirCanvasAndPivot) {
    Draw("cake/a.svg", R"(
        <sprite name="drip" box="-20 0 40 100"><rect x="-10" y="50" width="10" height="20" fill="red" opacity=".5"/></sprite>
        <sprite name="panel" size="30 30" border="1 2 3 4"><circle r="5"/></sprite>
        <sprite name="wall" size="20 10" texture="true"><rect x="-10" y="-5" width="20" height="10" fill="red"/></sprite>
        <sprite name="ell" size="120 120"><rect x="-50" y="-50" width="100" height="60" fill="red"/>
                                          <rect x="-50" y="-50" width="40" height="100" fill="red"/></sprite>
        <sprite name="pair" size="200 200"><rect x="-100" y="-100" width="30" height="30" fill="red"/>
                                           <rect x="70" y="70" width="30" height="30" fill="blue"/></sprite>)");
    ASSERT_THAT(Run(), IsEmpty());

    const SpritePtr drip = SpriteNamed("drip");
    EXPECT_EQ(drip->size, (Vec2{40, 100}));
    // The pivot is where the drawing's origin lies in its box: 20 of 40 across gives 0.5, and the
    // top edge gives 1, as heights count from the bottom.
    EXPECT_EQ(drip->pivot, (Vec2{0.5F, 1}));
    // The rect starts 10 from the left of the box and 50 from its top; the clear pixel kept round
    // the ink makes that 9 and 49.
    EXPECT_EQ(drip->trim, (Vec2{9, 49}));
    EXPECT_EQ(drip->ReadInk().At(0, 0), Pixel{});
    // Colours are premultiplied: half of 255 rounds to 128 in red as well as in alpha.
    EXPECT_EQ(drip->ReadInk().At(1, 1), (Pixel{128, 0, 0, 128}));
    EXPECT_FALSE(drip->opaque);
    EXPECT_THAT(drip->solid, IsEmpty());
    // The solid parts of the ink, and all of an opaque one but its edge.
    // The ink keeps a clear pixel round it, and a solid part keeps a pixel from its edge.
    EXPECT_THAT(SpriteNamed("ell")->solid, ElementsAre(PixelRect{2, 2, 98, 58}));
    // The wall fills its canvas and has no clear margin, so 20 by 10 less a pixel on each side
    // leaves 18 by 8 at 1, 1.
    EXPECT_THAT(SpriteNamed("wall")->solid, ElementsAre(PixelRect{1, 1, 18, 8}));
    // Only the inked parts of a sparse picture are drawn; they hold all of its ink.
    const SpritePtr pair = SpriteNamed("pair");
    const Image ink = pair->ReadInk();
    int inkedArea = 0;
    for (const PixelRect& part : pair->inked) inkedArea += part.width * part.height;
    // Two squares of 30 by 30 hold 1,800 pixels of a picture some 200 on a side, whose quarter is
    // about 10,000. A single part that spanned both corners would exceed that.
    EXPECT_LT(inkedArea, ink.Width() * ink.Height() / 4);
    for (int y = 0; y < ink.Height(); ++y) {
        for (int x = 0; x < ink.Width(); ++x) {
            const bool inPart = std::ranges::any_of(pair->inked, [&](const PixelRect& part) {
                return x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height;
            });
            ASSERT_TRUE(inPart || ink.At(x, y).a == 0) << x << ", " << y;
        }
    }
    EXPECT_THAT(SpriteNamed("ell")->inked, IsEmpty());  // it has too little to leave out

    // The circle is just 10 across, so a width of 30 shows that this bordered sprite was not
    // trimmed to its ink.
    EXPECT_EQ(SpriteNamed("panel")->source.width, 30);
    EXPECT_EQ(SpriteNamed("panel")->border.bottom, 4);
    EXPECT_TRUE(SpriteNamed("wall")->opaque);
    EXPECT_EQ(SpriteNamed("wall")->texture->Name(), "wall");
    EXPECT_EQ(SpriteNamed("wall")->texture->Read(), Image(20, 10, kRed));
}

TEST_F(Pack, SpillsOntoMorePagesAndKeepsNeighboursApart) {
    // Every row pairs with every column, which makes 5 times 4 tiles. The widths run from 400 to
    // 403 and the rect covers them all, so each tile is one flat colour to its edges.
    Draw("cake/a.svg", R"(
        <table id="rows">n paint height
                         1 red   40
                         2 blue  40
                         3 red   39
                         4 blue  39
                         5 red   124</table>
        <table id="columns">n
                            0
                            1
                            2
                            3</table>
        <sprite name="tile{rows.n}{columns.n}" for="rows columns" size="40{columns.n} {height}">
            <rect x="-400" y="-400" width="800" height="800" fill="{paint}"/></sprite>)");
    ASSERT_THAT(Run(), IsEmpty());

    const ArchivePtr atlas = Open("Atlas/cakeatlas.ab");
    ASSERT_EQ(atlas->Sprites().size(), 20U);
    EXPECT_EQ(atlas->Textures().size(), 2U + 4U);  // the last row is too large to share pages
    for (const SpritePtr& tile : atlas->Sprites()) {
        const auto [x, y, width, height] = tile->source;
        const bool isBlue = tile->name.starts_with("tile2") || tile->name.starts_with("tile4");
        const Image expected(width + 2, height + 2, isBlue ? kBlue : kRed);
        // The area read is one pixel larger on each side than the sprite. It must hold the tile's
        // own colour, as smoothing at the edge would otherwise mix in a neighbour or the empty
        // page.
        EXPECT_TRUE(tile->texture->Read({x - 1, y - 1, width + 2, height + 2}) == expected) << tile->name;
    }
}

TEST_F(Pack, AFilesOwnIdWinsButNotInsideASharedPart) {
    // The berry points at dot by name. Used from cake/a.svg, which has a blue dot of its own, it
    // must still find the red one beside it.
    Draw("parts/fruit.svg", R"(<defs><circle id="dot" r="9" fill="red"/><use id="berry" href="#dot"/></defs>)");
    Draw("cake/a.svg", R"(<defs><circle id="dot" r="9" fill="blue"/></defs>
        <sprite name="own" size="20 20"><use href="#dot"/></sprite>
        <sprite name="shared" size="20 20"><use href="#berry"/></sprite>
        <sprite name="layered" of="own shared"/>)");
    ASSERT_THAT(Run(), IsEmpty());
    EXPECT_EQ(MiddleOf("own"), kBlue);
    EXPECT_EQ(MiddleOf("shared"), kRed);
    // The sprites listed in "of" are stacked in order, so shared covers own.
    EXPECT_EQ(MiddleOf("layered"), kRed);
}

TEST_F(Pack, FitsInkIntoTheMiddleAndKeepsItsOutlineReadable) {
    // With its outline the ink is 316 by 156, which at a quarter makes about 79 by 39: the width
    // decides the scale. It lies off the centre of big, so the icon is centred only if the ink's
    // own bounds are used.
    Draw("cake/a.svg", R"(
        <sprite name="big" size="900 900"><rect class="o" x="100" y="50" width="312" height="152" fill="red"/></sprite>
        <sprite name="icon" of="big" fit="80 80"/>)");
    ASSERT_THAT(Run(), IsEmpty());

    const SpritePtr icon = SpriteNamed("icon");
    EXPECT_EQ(icon->size, (Vec2{80, 80}));
    EXPECT_EQ(icon->source.width, 80);
    EXPECT_NEAR(icon->InkBounds().Min().y, -0.21F, 0.015F);
    // At a quarter of the size the outline of 4 is two pixels wide, and not one.
    EXPECT_LT(icon->ReadInk().At(1, 20).r, 130);
    EXPECT_EQ(icon->ReadInk().At(3, 20), kRed);
}

TEST_F(Pack, MakesAgainJustWhatChangedAndRemovesWhatIsGone) {
    Draw("parts/fruit.svg", R"(<circle id="berry" r="9" fill="red"/>)");
    Draw("cake/a.svg", R"(<sprite name="top" size="20 20"><use href="#berry"/></sprite>)");
    Draw("common/a.svg", R"(<sprite name="dot" size="20 20"><circle r="3"/></sprite>)");
    Draw("extra/a.svg", R"(<sprite name="dot" size="20 20"><circle r="3"/></sprite>)");
    ASSERT_THAT(Run(), IsEmpty());
    const auto commonMade = std::filesystem::last_write_time(PathOf("Atlas/commonatlas.ab"));
    ASSERT_TRUE(std::filesystem::exists(PathOf("Atlas/extraatlas.ab")));

    // Only the shared part changes; cake/a.svg stays as it was, so the packer has to follow its
    // reference to see that the atlas is out of date.
    Draw("parts/fruit.svg", R"(<circle id="berry" r="9" fill="blue"/>)");
    std::filesystem::remove_all(folder / "content/art/extra");
    ASSERT_THAT(Run(), IsEmpty());
    EXPECT_EQ(MiddleOf("top"), kBlue);
    // An unchanged write time shows that the atlas without the part was left alone.
    EXPECT_EQ(std::filesystem::last_write_time(PathOf("Atlas/commonatlas.ab")), commonMade);
    EXPECT_FALSE(std::filesystem::exists(PathOf("Atlas/extraatlas.ab")));
}

TEST_F(Pack, ExpandsIncludesAndRepeats) {
    // The values under "with" are defaults: x stays 1, while the including template raises count
    // to 2, so the repeat runs for 1 and 2. A string that is just "{x}" turns into the number 1
    // and not into text.
    WriteTemplate("parts/strip", R"({"with": {"x": 1, "count": 1}, "position": ["{x}", 0], "tag": "gone",
        "Strip": {"a": 1, "b": 2}, "children": [{"repeat": [1, "{count}"], "name": "{i}", "Tile": {"label": "no. {i}"}}]})");
    // What the including template adds is merged over the part: Strip keeps a and gets b as 3,
    // null drops the tag, the child named 2 gains active, and arrow, which matches no child, is
    // appended.
    WriteTemplate("cake/UI", R"({"children": [  // comments are welcome
        {"include": "parts/strip", "with": {"count": 2}, "tag": null, "Strip": {"b": 3},
         "children": [{"name": "2", "active": false}, {"name": "arrow"}]},
        {"repeat": [{"food": "ice"}], "name": "{food}{i}"}]})");
    ASSERT_THAT(Run(), IsEmpty());
    // A template without a name takes that of its file, here strip and UI.
    EXPECT_EQ(Open("Prefabs/cakeprefabs.ab")->FindTemplate("UI")->Tree().Dump(), Json::Parse(R"({"children": [
        {"position": [1, 0], "Strip": {"a": 1, "b": 3}, "children": [
            {"name": "1", "Tile": {"label": "no. 1"}},
            {"name": "2", "Tile": {"label": "no. 2"}, "active": false},
            {"name": "arrow"}], "name": "strip"},
        {"name": "ice1"}], "name": "UI"})")
                                                                                     .Dump());
}

TEST_F(Pack, NamesTheFileAndTheReasonOfBrokenContent) {
    const auto inSprite = [](const std::string& body) {
        return "<svg>\n<sprite name='s' size='9 9'>" + body + "</sprite></svg>";
    };
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"art/cake/a.svg", "<svg>\n\n<g></svg>", "a.svg:3"},
        {"art/cake/a.svg", inSprite("<use href='#kiwi'/>"), "a.svg:2: sprite s: nothing has the id \"kiwi\""},
        {"art/cake/a.svg", inSprite("<g class='typo'/>"), "no class \"typo\""},
        {"art/cake/a.svg", inSprite("<g fill='{paint}'/>"), "no column fills in"},
        {"art/cake/a.svg", inSprite("<text/>"), "<text> is not allowed"},
        {"art/cake/a.svg", "<svg><table id='t'>a b\n1</table></svg>", "1 cells for 2 columns"},
        {"art/cake/a.svg", "<svg><sprite name='s' of='s'/></svg>", "made of itself"},
        {"art/cake/a.svg", "<svg><sprite name='s' size='9 9'/><sprite name='s' size='9 9'/></svg>", "is taken"},
        {"templates/cake/UI.json", R"({"include": "cake/UI"})", "includes itself"},
        {"templates/cake/UI.json", R"({"include": "parts/none"})", "none.json: cannot be read"},
        {"templates/cake/UI.json", R"({"tag": "{food}"})", "a value for {food}"},
        {"templates/cake/UI.json", R"({"Look": {}, "Look": {}})", "\"Look\" twice"},
        {"levels/cake.json", "{\n[", "line 2"},
    };
    for (const auto& [file, text, complaint] : cases) {
        folder.Write("content/" + file, text);
        // ElementsAre with one matcher also demands that a single mistake gives a single
        // complaint.
        EXPECT_THAT(Run(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(complaint))));
        std::filesystem::remove(folder / ("content/" + file));
    }
}

TEST(Zip, WhatThePackerZipsIsUnzippedAsItWasAndDamageIsNamed) {
    std::string noise(5000, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
    const std::vector<pack::ArchiveEntry> entries{
        {"atlas.json", std::string(3000, 'a') + "{}"}, {"page.zst", noise}, {"empty.json", ""}};
    const std::string zip = pack::Zip(entries);  // deflated but for the page, which is stored
    const std::vector<ZipEntry> read = Unzip(zip);
    ASSERT_EQ(read.size(), entries.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, entries[i].name);
        EXPECT_EQ(read[i].bytes, entries[i].bytes) << read[i].name;
    }
    EXPECT_THAT(Unzip(pack::Zip({})), IsEmpty());

    // Flips one bit in the middle of the first match. The noise can be found in the zip as it is
    // only because the page is stored and not deflated.
    const auto flipped = [&](std::string_view inside) {
        std::string damaged = zip;
        damaged[damaged.find(inside) + inside.size() / 2] ^= 1;
        return damaged;
    };
    // The record that closes a zip takes 22 bytes, so cutting 30 removes it entirely. In the mark
    // of a directory entry, "PK" followed by 1 and 2, the third byte turns from 1 to 0.
    const std::pair<std::string, const char*> damages[] = {
        {"", "cut short"},
        {zip.substr(0, zip.size() - 30), "cut short"},
        {flipped(noise.substr(100, 8)), "page.zst does not match its checksum"},
        {flipped("PK\1\2"), "directory is garbled"},
    };
    for (const auto& [bytes, says] : damages) {
        try {
            Unzip(bytes);
            ADD_FAILURE() << "no fault for " << says;
        } catch (const Fault& fault) {
            EXPECT_THAT(fault.what(), HasSubstr(says));
        }
    }
}

}  // namespace
}  // namespace hall
