#include "app/components.h"
#include "engine/run.h"

int main() {
    hall::Run run(1);
    hall::AddAllComponents();
}
