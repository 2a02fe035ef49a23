#include "app/components.h"
#include "engine/run.h"
#include "engine/system/real_system.h"

int main() {
    hall::Run run(1);
    hall::ProvideRealSystem({});
    hall::AddAllComponents();
}
