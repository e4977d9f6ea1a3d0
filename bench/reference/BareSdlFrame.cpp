// The reference of the start-up benchmark: a bare SDL program that opens the headless surface
// the game draws on (540x960 RGBA, SDL's software renderer), draws one frame and ends.
#define SDL_MAIN_HANDLED
#include <SDL.h>

int main() {
    SDL_SetMainReady();
    if (SDL_Init(0) != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) return 1;
    SDL_SetRenderDrawColor(renderer, 16, 21, 28, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect bar{40, 600, 460, 56};
    SDL_SetRenderDrawColor(renderer, 242, 230, 201, 255);
    SDL_RenderFillRect(renderer, &bar);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
