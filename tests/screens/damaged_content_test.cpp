// Packed content that has been damaged since: a page that can't be built as it should still leads on.

#include "engine/assets/archive.h"
#include "engine/assets/cipher.h"
#include "pack/archive_writer.h"
#include "screens/visit.h"
#include "support/altered_data.h"

namespace hall {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kLanguageTable = "Resources/Language/UI_Language.json";
constexpr const char* kCommonTemplates = "AssetBundle/Prefabs/commonprefabs.ab";
constexpr const char* kGift = "cake_cup2";

// Coins, stars and level in that order, as the expectations below list them.
std::vector<int> Books() {
    return {Settings().GetInt("GoldNum"), Settings().GetInt("cakeStarNum"), Settings().GetInt("cakeLevel")};
}

/// The common templates, with one of them changed by `change`, or left out where that gives nothing.
void AlterCommonTemplate(const AlteredData& data, const std::string& name,
                         const std::function<std::string(std::string)>& change) {
    // The archive starts behind a prefix whose length depends on the file's name, so reading has
    // to skip it.
    const size_t offset = ArchivePrefixLength("commonprefabs.ab");
    const ArchivePtr real = Archive::FromFile(AlteredData::RealPath(kCommonTemplates), offset);
    std::vector<pack::ArchiveEntry> entries;
    for (const TemplatePtr& recipe : real->Templates()) {
        std::string text = recipe->Tree().Dump();
        if (recipe->Name() == name) text = change(text);
        // An empty text drops the template from the new archive, which is how a change function
        // makes one go missing.
        if (!text.empty()) entries.push_back({recipe->Name() + ".json", text});
    }
    // Puts as many filler bytes in front as the prefix had, so that the zip starts at the offset
    // where it is looked for.
    data.Write(kCommonTemplates, std::string(offset, '?') + pack::Zip(entries));
}

TEST(DamagedContent, ATextMissingFromTheLanguageTableShowsAsItsKeyAndThePagesWork) {
    AlteredData data;
    std::string table = AlteredData::Real(kLanguageTable);
    for (const std::string text : {R"("Reward":"Belohnung",)", R"("Collect":"Einsammeln",)"}) {
        // Each text must occur exactly like this in the table: if find came back with npos, erase
        // would throw.
        table.erase(table.find(text), text.size());
    }
    data.Write(kLanguageTable, table);
    Visit run({.language = "German"});
    // The altered files go in once the Visit exists and before the first page is entered.
    data.Install();

    run.ReturnWithOrder(3, 60, kGift);
    // The German text for this key was cut out, so the key itself shows, while its neighbour below
    // is still translated.
    EXPECT_EQ(run.Reads("Reward/coin/txt"), "Reward");
    EXPECT_EQ(run.Reads("Reward/coin/NoBtn/txt"), "Nein, danke");
    run.Touch("Reward/coin/NoBtn");
    run.Touch("Reward/CollectBtn");
    EXPECT_TRUE(run.AwaitCustomer());
    EXPECT_EQ(Books(), (std::vector{60, 3, 2}));
    EXPECT_EQ(Settings().GetInt(kGift), 1);

    const std::vector<std::string> errors = std::exchange(run.log.warnings, {});
    EXPECT_THAT(errors, Each(HasSubstr("has no text")));
    // The double negation asks that at least one warning names "Collect", since the others may be
    // about different keys.
    EXPECT_THAT(errors, Not(Each(Not(HasSubstr("\"Collect\"")))));
}

TEST(DamagedContent, AResultPageThatCantBeSetUpOrIsMissingStillBooksTheOrder) {
    // The first damage renames a node that the page looks up, 10 characters counting the quotes.
    // The second returns nothing, so the whole template is left out.
    const std::pair<std::function<std::string(std::string)>, const char*> damages[] = {
        {[](std::string page) { return page.replace(page.find("\"txt_coin\""), 10, "\"coins\""); }, "has nothing at"},
        {[](const std::string&) { return std::string(); }, "找不到Common中RewardStar"},
    };
    for (const auto& [damage, says] : damages) {
        // Data and visit are new for each damage, so neither the files nor the books carry over.
        AlteredData data;
        AlterCommonTemplate(data, "RewardStar", damage);
        Visit run;
        data.Install();
        run.ReturnWithOrder(3, 60);
        EXPECT_TRUE(run.AwaitCustomer()) << says;
        EXPECT_FALSE(run.Shows("Reward")) << says;
        // The order is booked although the page never showed and nobody could accept it.
        EXPECT_EQ(Books(), (std::vector{60, 3, 2})) << says;
        EXPECT_THAT(std::exchange(run.log.warnings, {}), ElementsAre(HasSubstr(says)));
    }
}

TEST(DamagedContent, AGiftPageWithoutItsClassLetsTheNextCustomerCome) {
    AlteredData data;
    AlterCommonTemplate(data, "UnLockPage", [](std::string page) {
        const std::string component = R"("unlockfood":{})";
        const size_t at = page.find(component);
        // One comma has to go along with the component or the JSON breaks. It is the one in front
        // if there is one, otherwise the one behind: {"a":{},"unlockfood":{}} becomes {"a":{}}.
        return page.erase(page[at - 1] == ',' ? at - 1 : at, component.size() + 1);
    });
    Visit run;
    data.Install();
    run.ReturnWithOrder(3, 60, kGift);
    run.Touch("Reward/coin/NoBtn");
    EXPECT_TRUE(run.AwaitCustomer());
    // The order is booked as usual, and the missing gift page does not hold back the next
    // customer.
    EXPECT_EQ(Books(), (std::vector{60, 3, 2}));
    EXPECT_THAT(std::exchange(run.log.warnings, {}), Contains(HasSubstr("UnLockPage has no unlockfood")));
}

}  // namespace
}  // namespace hall
