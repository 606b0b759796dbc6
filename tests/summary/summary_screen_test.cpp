#include "summary/summary_screen.hpp"

#include "lib/config/config.hpp"
#include "tests/support/ordinary_proposal.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

class SummaryScreen : public ConsoleTest {
protected:
    void show(const CoverAndExcess& rated_with) {
        show_summary_labels();
        show_summary_values(proposal, rated_with);
    }

    std::string inside(int row) const { return console.text_at(3, row, 66); }

    const Date today = current_date();
    const std::string car_year = std::to_string(today.year - 2);
    ProposalFile proposal = ordinary_proposal(today);
};

TEST_F(SummaryScreen, ShowsTheCarTheCoverAndTheClient) {
    show({'C', 0});

    EXPECT_EQ(inside(3), "Make  FORD - 1100cc                  Cover    Comp   Age    45    ");
    EXPECT_EQ(inside(4), "Model FIESTA POPULAR                 Vol.xs.  Nil    Class  SD&P  ");
    EXPECT_EQ(inside(5),
              "Year  " + car_year + "  Value  3500   NCD 5 yrs  Drivers  IOD    Area   GU12 1");
    EXPECT_EQ(inside(7), "Client name  J A SMITH                                  Protected ");
}

TEST_F(SummaryScreen, ShowsTheMainDriversAgeAndNoNameForAnAnonymousQuote) {
    proposal.client_surname = "NONAME";
    proposal.cc = "    ";
    proposal.car_model = std::string(40, 'M');
    proposal.drivers_allowed = "3";
    proposal.class_of_use = "3";
    proposal.drivers[2] = {.age = "19", .relation = "M"};

    show({'T', 250});

    EXPECT_EQ(inside(3), "Make  FORD -                         Cover    Tpft   Age    19    ");
    EXPECT_EQ(inside(4), "Model MMMMMMMMMMMMMMMMMMMMMMMMMMMMM  Vol.xs.  250    Class  Three ");
    EXPECT_EQ(console.text_at(49, 5, 3), "3  ");
    EXPECT_FALSE(console.shows("NONAME"));
}

TEST_F(SummaryScreen, TheBannerIsTheMakersOnlyInTheMakersOwnOffice) {
    suite_config().settings = Settings("maker_code_prefix = MAKE\n");

    show_summary_frame("MAKE01");
    EXPECT_EQ(console.text_at(70, 3, 10), " V.K.D.L. ");
    show_summary_frame("TEST01");
    EXPECT_EQ(console.text_at(70, 3, 10), "Drovantine");
}

}  // namespace
