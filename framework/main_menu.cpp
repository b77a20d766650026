#include "main_menu.h"

#include <cmath>

#include "number_input.h"
#include "prompts.h"
#include "startup.h"
#include "text_engine.h"

namespace lesson {

void MAIN_MENU() {
    const std::vector<MainMenuItem> items = program->menu_items();
    const int count = static_cast<int>(items.size());
    // Every visit redraws the whole menu; an item's entry returns here when
    // its section's last choice is taken, so the loop never deepens the stack.
    for (;;) {
        CLEAR_PAGE();
        RT_LINE(0, 0, false, 1760, 1800, 15, 2, 15);
        RT_LINE(22, 10, false, 1342, 610, 15, 2, 10);
        YMOTO = 15;
        DSM1 = 264;
        DSM2 = 30;
        KKAI = "＜"_sj + II1 + "　メニュー＞"_sj;
        put_name_text();  // the title is a name: its a, c, x and l stay plain letters
        for (int k = 1; k <= count; ++k) {
            YMOTO = k % 2 == 1 ? 13 : 15;
            DSM1 = 44;
            DSM2 = static_cast<float>(120 + 60 * (k - 1));
            KKAI = to_cp932(items[static_cast<std::size_t>(k - 1)].text);
            PUT_TEXT();
        }
        YMOTO = 0;
        DSM1 = Y5 - 240;
        DSM2 = Y6;
        KKAI = "番号を入力して下さい。"_sj;
        PUT_PLAIN_TEXT();
        ASK_MENU_NUMBER();
        CLEAR_MENU_PROMPT();
        // The end and range tests read the number as typed: only the exit
        // value itself ends the program, and 0.6 or 1/2 lie below the first
        // item. A number in range opens the item nearest to it (1.6 opens
        // item 2); one whose nearest item is the exit item, or a blank item,
        // opens nothing and the menu is drawn again.
        if (AINP == static_cast<float>(count)) RT_EXIT();
        if (!(AINP >= 1 && AINP <= static_cast<float>(count))) continue;
        RT_LINE(0, 0, false, 1760, 1800, 15, 2, 15);
        const int choice = static_cast<int>(std::round(AINP));
        if (choice >= count) continue;
        const MainMenuItem& item = items[static_cast<std::size_t>(choice) - 1];
        if (item.entry) item.entry();
    }
}

}  // namespace lesson
