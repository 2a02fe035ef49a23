# What a publisher sets: cmake --preset release -DNAME=value

set(TASTEHALL_INDEX_KEY "Yum!" CACHE STRING "The four characters that encipher the scene index")
option(TASTEHALL_CHILD_MODE "The parental gate guards every way out of the game" ON)
set(TASTEHALL_PROJECT_ID "com.example.tastehall" CACHE STRING "The game's id in the remote advert switch")
set(TASTEHALL_APP_ID "com.lanternmoss.tastehall1" CACHE STRING "The game's application id in the app store")
set(TASTEHALL_PUBLISHER_SITE "https://www.example.com" CACHE STRING "Where the privacy policy and the terms are")
set(TASTEHALL_APP_STORE "https://store.example.com" CACHE STRING "The app store's address")
set(TASTEHALL_MORE_GAMES_SERVER "" CACHE STRING "The more-games server; with none, no request is made")
