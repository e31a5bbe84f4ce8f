#pragma once
// The program's compiled-in resources live in a static library, so the linker only keeps them when
// someone refers to them: call this once before the first ":/" path is used.

void initHelmPanelResources();
