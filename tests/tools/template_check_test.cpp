/*
 * Runs the template check over a small packed data folder, once for each case. A mug object is
 * packed anew with other component keys, and the log must then hold nothing, or exactly one line
 * with the source file, the object's path and the complaint.
 */
#include "check/template_check.h"

#include "framework/packaged_fixture.h"

namespace hall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using TemplateCheck = PackagedFixture;

TEST_F(TemplateCheck, NamesTheFileAndThePathOfWhatTheGameDoesNotHave) {
    // The check walks this folder, so it has to exist; from here it takes the file's name and not
    // its text.
    data.folder.Write("templates/builtin/Services.json", "");
    data.WriteAtlas("teaatlas.ab", "tea", {"pot"});
    data.List("tea", {"teaatlas.ab"});

    const std::pair<std::string, std::string> cases[] = {
        {R"("SpriteRenderer": {"sprite": "cup"}, "GameController": {})", ""},  // which would complain if it woke
        {R"("Kettle": {})", "unknown component"},
        {R"("SpriteDrag": {"speed": 2})", "unknown field \"speed\""},
        {R"("Button": {"onClick": "Pour"})", "unknown handler \"Pour\""},
        {R"("SpriteDrag": {"dragTarget": "lid"})", "nothing at \"lid\""},
        {R"("ScrollView": {"defaultBackgrdound": "pot"})", "no sprite \"pot\""},
    };
    for (const auto& [keys, complaint] : cases) {
        data.Write("cakeprefabs.ab", {{"UI.json", R"({"name": "UI", "children": [{"name": "mug", )" + keys + "}]}"}});
        // One log record serves the whole test, so the lines of the case before must go.
        run.log.lines.clear();
        CheckTemplates(data.folder / "templates");
        if (complaint.empty()) {
            EXPECT_THAT(run.log.lines, testing::IsEmpty());
        } else {
            EXPECT_THAT(run.log.lines,
                        ElementsAre(AllOf(HasSubstr("templates/cake/UI.json, UI/mug"), HasSubstr(complaint))));
        }
    }
}

}  // namespace
}  // namespace hall
