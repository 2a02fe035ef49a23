# What a publisher sets: cmake --preset release -DNAME=value

set(TASTEHALL_INDEX_KEY "Yum!" CACHE STRING "The four characters that encipher the scene index")
