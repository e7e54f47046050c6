<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>core</name>
    <message>
        <source>The car file is damaged: %1</source>
        <translation>O arquivo do carro está danificado: %1</translation>
    </message>
    <message>
        <source>it holds no car.fce.</source>
        <translation>ele não contém car.fce.</translation>
    </message>
    <message>
        <source>it is not a BIGF archive.</source>
        <translation>ele não é um arquivo BIGF.</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB.</source>
        <translation>ele tem mais de 64 MiB.</translation>
    </message>
    <message>
        <source>its directory counts %1 entries, more than 4096.</source>
        <translation>o diretório dele tem %1 entradas, mais de 4096.</translation>
    </message>
    <message>
        <source>its directory ends before its %1 entries do.</source>
        <translation>o diretório dele termina antes das suas %1 entradas.</translation>
    </message>
    <message>
        <source>entry %1 has no proper name.</source>
        <translation>a entrada %1 não tem um nome válido.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; lies past the end of the file.</source>
        <translation>a entrada &quot;%1&quot; passa do fim do arquivo.</translation>
    </message>
    <message>
        <source>car.fce is not a mesh of this game.</source>
        <translation>car.fce não é uma malha deste jogo.</translation>
    </message>
    <message>
        <source>car.fce counts %1 triangles and %2 vertices, more than 100,000 together.</source>
        <translation>car.fce tem %1 triângulos e %2 vértices, mais de 100.000 no total.</translation>
    </message>
    <message>
        <source>car.fce counts more than 64 parts.</source>
        <translation>car.fce tem mais de 64 partes.</translation>
    </message>
    <message>
        <source>car.fce&apos;s vertex table lies past its end.</source>
        <translation>a tabela de vértices de car.fce passa do fim do arquivo.</translation>
    </message>
    <message>
        <source>car.fce&apos;s triangle table lies past its end.</source>
        <translation>a tabela de triângulos de car.fce passa do fim do arquivo.</translation>
    </message>
    <message>
        <source>part %1 (%2)</source>
        <translation>parte %1 (%2)</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its vertices.</source>
        <translation>a %1 de car.fce aponta além dos seus vértices.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its triangles.</source>
        <translation>a %1 de car.fce aponta além dos seus triângulos.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share vertices.</source>
        <translation>a %1 e a %2 de car.fce compartilham vértices.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share triangles.</source>
        <translation>a %1 e a %2 de car.fce compartilham triângulos.</translation>
    </message>
    <message>
        <source>a triangle of car.fce&apos;s %1 points past the part&apos;s vertices.</source>
        <translation>um triângulo da %1 de car.fce aponta além dos vértices dessa parte.</translation>
    </message>
    <message>
        <source>The car file cannot be read.</source>
        <translation>Não foi possível ler o arquivo do carro.</translation>
    </message>
    <message>
        <source>The car&apos;s mesh cannot be read: %1</source>
        <translation>Não foi possível ler a malha do carro: %1</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture.</source>
        <translation>car00.tga não é uma imagem TGA.</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture of a kind read here.</source>
        <translation>car00.tga é uma imagem TGA de um tipo não suportado.</translation>
    </message>
    <message>
        <source>car00.tga has no size, or one over 4096 pixels.</source>
        <translation>car00.tga não tem tamanho, ou tem mais de 4096 pixels.</translation>
    </message>
    <message>
        <source>car00.tga has pixels of a depth not read here.</source>
        <translation>car00.tga tem pixels de uma profundidade de cor não suportada.</translation>
    </message>
    <message>
        <source>car00.tga is cut short.</source>
        <translation>car00.tga está incompleto.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not the name of a folder in Data: a group&apos;s folder is one name, without \ / : * ? &quot; &lt; &gt; |, control characters or a dot or space at its end, and no device name such as CON. Correct that line.</source>
        <translation>A linha %1 de %2 não é o nome de uma pasta em Data: a pasta de um grupo é um único nome, sem \ / : * ? &quot; &lt; &gt; |, sem caracteres de controle nem ponto ou espaço no final, e não um nome de dispositivo como CON. Corrija essa linha.</translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>there is no temporary folder to unpack the package in; set TEMP to a folder you can write to</source>
        <translation>não há pasta temporária para descompactar o pacote; defina TEMP como uma pasta em que você possa gravar</translation>
    </message>
    <message>
        <source>no folder can be made in %1 to unpack the package in; check the free space there and TEMP</source>
        <translation>não foi possível criar uma pasta em %1 para descompactar o pacote; verifique o espaço livre lá e a variável TEMP</translation>
    </message>
    <message>
        <source>the package is larger than %1</source>
        <translation>o pacote tem mais de %1</translation>
    </message>
    <message>
        <source>the archiver %1 cannot be copied to %2; check that it is there</source>
        <translation>não foi possível copiar o compactador %1 para %2; verifique se ele está lá</translation>
    </message>
    <message>
        <source>the extraction script cannot be written in %1 (%2)</source>
        <translation>não foi possível gravar o script de extração em %1 (%2)</translation>
    </message>
    <message>
        <source>the extraction script in %1 cannot be started</source>
        <translation>não foi possível iniciar o script de extração em %1</translation>
    </message>
</context>
<context>
    <name>install::Installation</name>
    <message>
        <source>the package file cannot be written: %1</source>
        <translation>não foi possível gravar o arquivo do pacote: %1</translation>
    </message>
    <message>
        <source>the package could not be saved in %1</source>
        <translation>não foi possível salvar o pacote em %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>NFS:HS is not installed on your computer.</source>
        <translation>O NFS:HS não está instalado no seu computador.</translation>
    </message>
    <message>
        <source>Searched %1; name the game&apos;s Wine prefix with --prefix.</source>
        <translation>Locais pesquisados: %1. Indique o prefixo Wine do jogo com --prefix.</translation>
    </message>
    <message>
        <source>NFS:HS was not found in a Wine prefix. Searched %1.

Choose the folder of the Wine prefix the game is installed in? Pitwright remembers it for the next start.</source>
        <translation>O NFS:HS não foi encontrado em nenhum prefixo Wine. Locais pesquisados: %1.

Deseja escolher a pasta do prefixo Wine em que o jogo está instalado? O Pitwright vai lembrar dela na próxima vez.</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix that NFS:HS is installed in: its system.reg holds no key of the game.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>%1 não é um prefixo Wine com o NFS:HS instalado: o system.reg dele não tem nenhuma chave do jogo.

Escolha a pasta do prefixo Wine em que o jogo está instalado, a que contém system.reg e drive_c.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
A Wine prefix&apos;s registry is read only from a regular file of at most 256 MB; name the game&apos;s prefix with --prefix.</source>
        <translation>Não foi possível ler %1: %2.
O registro de um prefixo Wine só é lido de um arquivo comum de até 256 MB; indique o prefixo do jogo com --prefix.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>Não foi possível ler %1: %2.

Escolha a pasta do prefixo Wine em que o jogo está instalado, a que contém system.reg e drive_c.</translation>
    </message>
    <message>
        <source>The remembered Wine prefix was passed over: unable to read %1: %2.</source>
        <translation>O prefixo Wine memorizado foi ignorado: não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>Unable to read the settings file %1: %2.
Pitwright goes on without the settings it holds; make it a text file of a few lines key=value.</source>
        <translation>Não foi possível ler o arquivo de configurações %1: %2.
O Pitwright continua sem as configurações dele; transforme-o em um arquivo de texto com algumas linhas chave=valor.</translation>
    </message>
    <message>
        <source>Unable to load NFS:HS.</source>
        <translation>Não foi possível iniciar o NFS:HS.</translation>
    </message>
    <message>
        <source>The game&apos;s program %1 was not found.</source>
        <translation>O programa do jogo %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The Wine program &quot;%1&quot; was not found. Name the one to use with wine= in %2, or with the PITWRIGHT_WINE environment variable.</source>
        <translation>O programa Wine &quot;%1&quot; não foi encontrado. Indique qual usar com wine= em %2 ou com a variável de ambiente PITWRIGHT_WINE.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Não foi possível iniciar %1.</translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation>%1 terminou imediatamente com o código de saída %2.</translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2.</source>
        <translation>%1 foi encerrado imediatamente pelo sinal %2.</translation>
    </message>
    <message>
        <source>The last lines of its error output:</source>
        <translation>As últimas linhas da saída de erros:</translation>
    </message>
    <message>
        <source>NFS:HS is running already.</source>
        <translation>O NFS:HS já está em execução.</translation>
    </message>
    <message>
        <source>NFS:HS is running. Quit the game first: its cars and groups cannot change while it runs.</source>
        <translation>O NFS:HS está em execução. Feche o jogo primeiro: os carros e grupos dele não podem mudar enquanto ele estiver aberto.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of cars allowed by NFS:HS. Please remove some cars before adding any more.</source>
        <translation>Você já tem o número máximo de carros permitido pelo NFS:HS. Remova alguns carros antes de adicionar outros.</translation>
    </message>
    <message>
        <source>Unable to add car. Make sure the information given is correct.</source>
        <translation>Não foi possível adicionar o carro. Verifique se as informações fornecidas estão corretas.</translation>
    </message>
    <message>
        <source>The code name must be exactly 4 characters long.</source>
        <translation>O nome de código deve ter exatamente 4 caracteres.</translation>
    </message>
    <message>
        <source>A code name cannot hold any of \ / : * ? &quot; &lt; &gt; | nor end in a dot or a space.</source>
        <translation>Um nome de código não pode conter nenhum destes caracteres: \ / : * ? &quot; &lt; &gt; |, nem terminar em ponto ou espaço.</translation>
    </message>
    <message>
        <source>The code name %1 is already in use.</source>
        <translation>O nome de código %1 já está em uso.</translation>
    </message>
    <message>
        <source>No VIV file was chosen.</source>
        <translation>Nenhum arquivo VIV foi escolhido.</translation>
    </message>
    <message>
        <source>The VIV file %1 cannot be found.</source>
        <translation>O arquivo VIV %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The car folder %1 could not be created: %2.</source>
        <translation>Não foi possível criar a pasta do carro %1: %2.</translation>
    </message>
    <message>
        <source>The VIV file %1 could not be copied: %2.</source>
        <translation>Não foi possível copiar o arquivo VIV %1: %2.</translation>
    </message>
    <message>
        <source>The Vidwall picture %1 could not be copied: %2.</source>
        <translation>Não foi possível copiar a imagem Vidwall %1: %2.</translation>
    </message>
    <message>
        <source>The car&apos;s name could not be written to %1.</source>
        <translation>Não foi possível gravar o nome do carro em %1.</translation>
    </message>
    <message>
        <source>The car&apos;s 3D model could not be read: %1

Install it anyway?</source>
        <translation>Não foi possível ler o modelo 3D do carro: %1

Instalar mesmo assim?</translation>
    </message>
    <message>
        <source>No cars to remove.</source>
        <translation>Não há carros para remover.</translation>
    </message>
    <message>
        <source>Unable to remove car.</source>
        <translation>Não foi possível remover o carro.</translation>
    </message>
    <message>
        <source>This car will be moved to the trash. Are you sure you want to remove it :</source>
        <translation>Este carro será movido para a lixeira. Tem certeza de que deseja removê-lo:</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1.
This action cannot be undone. Are you sure you want to remove this car?</source>
        <translation>A lixeira não pode receber o carro %1.
Esta ação não pode ser desfeita. Tem certeza de que deseja remover este carro?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1. This action cannot be undone: give --delete to remove it for good.</source>
        <translation>A lixeira não pode receber o carro %1. Esta ação não pode ser desfeita: use --delete para removê-lo definitivamente.</translation>
    </message>
    <message>
        <source>There is no car %1; &quot;pitwright list&quot; lists the installed cars.</source>
        <translation>Não existe o carro %1; &quot;pitwright list&quot; lista os carros instalados.</translation>
    </message>
    <message>
        <source>There is no group named &quot;%1&quot;; &quot;pitwright groups&quot; lists them.</source>
        <translation>Não existe nenhum grupo chamado &quot;%1&quot;; &quot;pitwright groups&quot; lista os grupos.</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch to it in the window to do it anyway.</source>
        <translation>Este grupo não tem a pasta Traffic; o jogo não vai iniciar com ele. Para trocar mesmo assim, faça isso na janela do programa.</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Name one with --prefix:</source>
        <translation>O NFS:HS está instalado em mais de um prefixo Wine. Indique um com --prefix:</translation>
    </message>
    <message>
        <source>Part of the car %1 is in the trash and part is still in the game folder. Restore it from the trash, then try again.</source>
        <translation>Parte do carro %1 está na lixeira e parte ainda está na pasta do jogo. Restaure-o da lixeira e tente novamente.</translation>
    </message>
    <message>
        <source>Unable to get list of car groups.</source>
        <translation>Não foi possível obter a lista de grupos de carros.</translation>
    </message>
    <message>
        <source>Unable to set active group.</source>
        <translation>Não foi possível definir o grupo ativo.</translation>
    </message>
    <message>
        <source>Unable to add group.</source>
        <translation>Não foi possível adicionar o grupo.</translation>
    </message>
    <message>
        <source>There is a group named &quot;%1&quot; already; choose another name.</source>
        <translation>Já existe um grupo chamado &quot;%1&quot;; escolha outro nome.</translation>
    </message>
    <message>
        <source>The groups file, groups.txt in the game&apos;s Data folder, could not be read or written.</source>
        <translation>Não foi possível ler ou gravar o arquivo de grupos, groups.txt, na pasta Data do jogo.</translation>
    </message>
    <message>
        <source>The folders of Data\Cars that are not cars, such as Traffic, could not be copied into it, so it was taken back.</source>
        <translation>Não foi possível copiar para ele as pastas de Data\Cars que não são carros, como Traffic; por isso, ele foi desfeito.</translation>
    </message>
    <message>
        <source>It was taken back, but groups.txt in the game&apos;s Data folder could not be set back: it still lists &quot;%1&quot;, without a folder, and making that group active will fail. Check that groups.txt may be written.</source>
        <translation>O grupo foi desfeito, mas não foi possível restaurar o groups.txt na pasta Data do jogo: ele ainda lista &quot;%1&quot;, sem pasta, e tornar esse grupo ativo vai falhar. Verifique se o groups.txt pode ser gravado.</translation>
    </message>
    <message>
        <source>Copying the folders the game needs, such as Traffic, from Data\Cars into the new group...</source>
        <translation>Copiando as pastas de que o jogo precisa, como Traffic, de Data\Cars para o novo grupo...</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch anyway?</source>
        <translation>Este grupo não tem a pasta Traffic; o jogo não vai iniciar com ele. Trocar mesmo assim?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1: a game installed under Program Files can be changed only by an administrator.

Start Pitwright again as administrator, to make the change?</source>
        <translation>O Windows não permite que o Pitwright altere %1: um jogo instalado em Program Files só pode ser alterado por um administrador.

Iniciar o Pitwright novamente como administrador para fazer a alteração?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1. Make sure it is not read-only and that your account may change it.</source>
        <translation>O Windows não permite que o Pitwright altere %1. Verifique se não está como somente leitura e se a sua conta tem permissão para alterá-lo.</translation>
    </message>
    <message>
        <source>Pitwright may not change %1: it is read-only for you. Make it writable (for example with chmod u+w), then try again.</source>
        <translation>O Pitwright não pode alterar %1: para você, é somente leitura. Dê permissão de gravação (por exemplo, com chmod u+w) e tente novamente.</translation>
    </message>
    <message>
        <source>Drop one car file (.viv) or one car package (.zip) at a time, from a folder of this computer.</source>
        <translation>Solte um arquivo de carro (.viv) ou um pacote de carro (.zip) por vez, de uma pasta deste computador.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a car file (.viv) or a car package (.zip) to install a car.</source>
        <translation>%1 é uma pasta. Solte um arquivo de carro (.viv) ou um pacote de carro (.zip) para instalar um carro.</translation>
    </message>
    <message>
        <source>%1 is neither a car file (.viv) nor a car package (.zip), so no car can be installed from it.</source>
        <translation>%1 não é um arquivo de carro (.viv) nem um pacote de carro (.zip); por isso, nenhum carro pode ser instalado a partir dele.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Check its name, and that it is still there.</source>
        <translation>%1 não foi encontrado. Verifique o nome e se ele ainda está lá.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be read. Check that it is still there and that you may read it.</source>
        <translation>Não foi possível ler o pacote de carro %1. Verifique se ele ainda está lá e se você tem permissão para lê-lo.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be unpacked: %2.</source>
        <translation>Não foi possível descompactar o pacote de carro %1: %2.</translation>
    </message>
    <message>
        <source>The car package %1 holds no car.viv, so there is no car to install. Check that it is a car package for NFS:HS, or unpack it yourself and drop its .viv file.</source>
        <translation>O pacote de carro %1 não contém car.viv; por isso, não há carro para instalar. Verifique se é um pacote de carro para o NFS:HS, ou descompacte-o você mesmo e solte o arquivo .viv dele.</translation>
    </message>
    <message>
        <source>This address could not be opened: %2.

%1

Copy it from here to open it yourself.</source>
        <translation>Não foi possível abrir este endereço: %2.

%1

Copie-o daqui para abri-lo você mesmo.</translation>
    </message>
    <message>
        <source>Windows has no program set to open such addresses</source>
        <translation>o Windows não tem um programa definido para abrir esse tipo de endereço</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>o Windows não conseguiu abri-lo (erro %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens addresses on Linux, was not found; install it (Debian: xdg-utils)</source>
        <translation>o xdg-open, que abre endereços no Linux, não foi encontrado; instale-o (Debian: xdg-utils)</translation>
    </message>
    <message>
        <source>xdg-open could not be started</source>
        <translation>não foi possível iniciar o xdg-open</translation>
    </message>
    <message>
        <source>xdg-open found no web browser or mail program for it</source>
        <translation>o xdg-open não encontrou um navegador nem um programa de e-mail para ele</translation>
    </message>
    <message>
        <source>xdg-open could not open it (exit status %1)</source>
        <translation>o xdg-open não conseguiu abri-lo (código de saída %1)</translation>
    </message>
    <message>
        <source>Unable to connect to server. Please make sure you are connected to the internet.</source>
        <translation>Não foi possível conectar ao servidor. Verifique se você está conectado à Internet.</translation>
    </message>
    <message>
        <source>This server has not been set up properly for Pitwright yet! Please contact the admin of the server.</source>
        <translation>Este servidor ainda não foi configurado corretamente para o Pitwright! Entre em contato com o administrador do servidor.</translation>
    </message>
    <message>
        <source>404 Not Found</source>
        <translation>404 Não encontrado</translation>
    </message>
    <message>
        <source>Request Timed Out</source>
        <translation>Tempo limite da solicitação esgotado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation>&quot;%1&quot; não é um endereço da Web (http:// ou https://).</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars ends inside a line (each of its lines ends with CR LF), so it cannot be read whole.</source>
        <translation>A lista de carros do site termina no meio de uma linha (cada linha dela termina com CR LF); por isso, ela não pode ser lida inteira.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars holds no car.</source>
        <translation>A lista de carros do site não contém nenhum carro.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars gives this car no screenshot address.</source>
        <translation>A lista de carros do site não traz endereço de captura de tela para este carro.</translation>
    </message>
    <message>
        <source>The server sent a web page, not a picture.</source>
        <translation>O servidor enviou uma página da Web, não uma imagem.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a picture.</source>
        <translation>A resposta do servidor não é uma imagem.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved as %1 in the temporary folder.</source>
        <translation>Não foi possível salvar a captura de tela como %1 na pasta temporária.</translation>
    </message>
    <message>
        <source>Error while downloading  -- </source>
        <translation>Erro ao baixar  -- </translation>
    </message>
    <message>
        <source>Still downloading, are you sure you want to cancel?</source>
        <translation>O download ainda está em andamento. Tem certeza de que deseja cancelar?</translation>
    </message>
    <message>
        <source>Still unpacking the car, are you sure you want to cancel its installation?

If not, this window closes once the car is unpacked, and Add Car opens with it the next time you choose it.</source>
        <translation>O carro ainda está sendo descompactado. Tem certeza de que deseja cancelar a instalação?

Se não, esta janela se fecha quando o carro for descompactado, e Adicionar carro abre com ele na próxima vez que você escolher essa opção.</translation>
    </message>
    <message>
        <source>the package could not be unpacked in time</source>
        <translation>não foi possível descompactar o pacote dentro do tempo</translation>
    </message>
    <message>
        <source>the package holds no car.viv</source>
        <translation>o pacote não contém car.viv</translation>
    </message>
    <message>
        <source>The settings could not be saved in the registry. If the game or another program of its Wine prefix is running, close it and press OK again.</source>
        <translation>Não foi possível salvar as configurações no registro. Se o jogo ou outro programa do prefixo Wine dele estiver em execução, feche-o e clique em OK novamente.</translation>
    </message>
    <message>
        <source>The time-outs are seconds from 5 to 3600.</source>
        <translation>Os tempos limite são em segundos, de 5 a 3600.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s address: a host name or an IP address.</source>
        <translation>Digite o endereço do servidor proxy: um nome de host ou um endereço IP.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s port: a number from 1 to 65535.</source>
        <translation>Digite a porta do servidor proxy: um número de 1 a 65535.</translation>
    </message>
</context>
<context>
    <name>net::HttpTransfer</name>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>A resposta do servidor tem mais de %1.</translation>
    </message>
    <message>
        <source>The answer could not be written: %1.</source>
        <translation>Não foi possível gravar a resposta: %1.</translation>
    </message>
    <message>
        <source>The server at %1 sent its answer too slowly: less than %2 in %3.</source>
        <translation>O servidor em %1 enviou a resposta devagar demais: menos de %2 em %3.</translation>
    </message>
    <message>
        <source>The server at %1 sent nothing for %2.</source>
        <translation>O servidor em %1 não enviou nada por %2.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection: no web server is running there.</source>
        <translation>O servidor em %1 recusou a conexão: não há servidor Web em execução lá.</translation>
    </message>
    <message>
        <source>No server named %1 was found. Check the address, and that this computer is connected to the internet.</source>
        <translation>Nenhum servidor chamado %1 foi encontrado. Verifique o endereço e se este computador está conectado à Internet.</translation>
    </message>
    <message>
        <source>The server at %1 closed the connection before its answer was complete.</source>
        <translation>O servidor em %1 fechou a conexão antes de terminar a resposta.</translation>
    </message>
    <message>
        <source>The proxy server could not be used: %1. Check the proxy in Tools &gt; Options.</source>
        <translation>Não foi possível usar o servidor proxy: %1. Verifique o proxy em Ferramentas &gt; Opções.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <translation>A conexão segura com %1 falhou: %2.</translation>
    </message>
    <message>
        <source>The answer of the server at %1 could not be read: %2.</source>
        <translation>Não foi possível ler a resposta do servidor em %1: %2.</translation>
    </message>
    <message>
        <source>The server at %1 answered %2.</source>
        <translation>O servidor em %1 respondeu %2.</translation>
    </message>
</context>
<context>
    <name>ui::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>(c) 2000 Hollowfen. All rights reserved.</source>
        <translation>(c) 2000 Hollowfen. Direitos reservados.</translation>
    </message>
    <message>
        <source>Written by Hollowfen</source>
        <translation>Escrito por Hollowfen</translation>
    </message>
    <message>
        <source>Thanks to Dan Fowler and
www.hscentral.net</source>
        <translation>Agradecimentos a Dan Fowler e
www.hscentral.net</translation>
    </message>
    <message>
        <source>Need for Speed is a trademark of
Electronic Arts. www.ea.com</source>
        <translation>Need for Speed é uma marca da
Electronic Arts. www.ea.com</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>OI</translation>
    </message>
    <message>
        <source>[WEBSITE]</source>
        <translation>[WEBSITE]</translation>
    </message>
    <message>
        <source>[EMAIL]</source>
        <translation>[EMAIL]</translation>
    </message>
</context>
<context>
    <name>ui::ActiveGroupDialog</name>
    <message>
        <source>Active Group</source>
        <translation>Grupo ativo</translation>
    </message>
    <message>
        <source>&amp;GROUPS :</source>
        <translation>&amp;GRUPOS:</translation>
    </message>
    <message>
        <source>ACTIVE GROUP :</source>
        <translation>GRUPO ATIVO:</translation>
    </message>
    <message>
        <source>GROUPS :</source>
        <translation>GRUPOS:</translation>
    </message>
    <message>
        <source>Only the cars of the active group are in the game. Help &gt; Groups tells more.</source>
        <translation>Só os carros do grupo ativo estão no jogo. Veja mais em Ajuda &gt; Grupos.</translation>
    </message>
    <message>
        <source>&amp;Set Active Group</source>
        <translation>&amp;Ativar</translation>
    </message>
</context>
<context>
    <name>ui::AddCarDialog</name>
    <message>
        <source>Add Car</source>
        <translation>Adicionar carro</translation>
    </message>
    <message>
        <source>&amp;Full Name : </source>
        <translation>&amp;Nome completo: </translation>
    </message>
    <message>
        <source>&amp;Unique Code Name (4) :</source>
        <translation>&amp;Código único (4):</translation>
    </message>
    <message>
        <source>&amp;VIV File :</source>
        <translation>Arquivo &amp;VIV:</translation>
    </message>
    <message>
        <source>Vi&amp;dwall :</source>
        <translation>Vi&amp;dwall:</translation>
    </message>
    <message>
        <source>Other File : </source>
        <translation>Outro arquivo: </translation>
    </message>
    <message>
        <source>Choose the VIV file</source>
        <translation>Escolher o arquivo VIV</translation>
    </message>
    <message>
        <source>Choose the Vidwall picture</source>
        <translation>Escolher a imagem Vidwall</translation>
    </message>
    <message>
        <source>Choose the other file</source>
        <translation>Escolher o outro arquivo</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select VIV File</source>
        <translation>Selecionar arquivo VIV</translation>
    </message>
    <message>
        <source>Select Vidwall File</source>
        <translation>Selecionar arquivo Vidwall</translation>
    </message>
    <message>
        <source>Select Other File 2</source>
        <translation>Selecionar outro arquivo 2</translation>
    </message>
</context>
<context>
    <name>ui::AddGroupDialog</name>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>&amp;Group Name : </source>
        <translation>&amp;Nome: </translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ui::ButtonDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ui::CarMeshPreview</name>
    <message>
        <source>Car Mesh Preview - %1</source>
        <translation>Visualizar malha do carro - %1</translation>
    </message>
</context>
<context>
    <name>ui::DownloadWindow</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Download Cars - Pitwright</source>
        <translation>Baixar carros - Pitwright</translation>
    </message>
    <message>
        <source>Site URL :</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Cars available at site for download :</source>
        <translation>Carros disponíveis para baixar no site:</translation>
    </message>
    <message>
        <source>Screen Shot :</source>
        <translation>Captura de tela:</translation>
    </message>
    <message>
        <source>Downloading in Progress</source>
        <translation>Download em andamento</translation>
    </message>
    <message>
        <source>%1/%2 Completed</source>
        <translation>%1/%2 concluídos</translation>
    </message>
    <message>
        <source>Progress unknown! You will be informed when the download completes.</source>
        <translation>Progresso desconhecido! Você será avisado quando o download terminar.</translation>
    </message>
    <message>
        <source>Download and Install Car</source>
        <translation>Baixar e instalar carro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Contacting site...</source>
        <translation>Localizando o site...</translation>
    </message>
    <message>
        <source>Connecting to site...</source>
        <translation>Conectando ao site...</translation>
    </message>
    <message>
        <source>Requesting data...</source>
        <translation>Solicitando dados...</translation>
    </message>
    <message>
        <source>Retrieving response...</source>
        <translation>Recebendo resposta...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>the car has no package address</source>
        <translation>o carro não tem endereço de pacote</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address a package can be fetched from</source>
        <translation>&quot;%1&quot; não é um endereço da Web de onde se possa baixar um pacote</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <translation>%1/s, faltam %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
</context>
<context>
    <name>ui::ErrorWindow</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Whoops... An error has occurred.</source>
        <translation>Opa... Ocorreu um erro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>usually &lt;b&gt;&quot;C:\PROGRAM FILES\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</source>
        <translation>geralmente &lt;b&gt;&quot;C:\PROGRAM FILES\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>HELP - Pitwright</source>
        <translation>AJUDA - Pitwright</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Tópico da ajuda</translation>
    </message>
    <message>
        <source>Downloading Cars</source>
        <translation>Baixar carros</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Windows keeps this car for the game in your VirtualStore folder, %1</source>
        <translation>O Windows guarda este carro para o jogo na sua pasta VirtualStore, %1</translation>
    </message>
    <message>
        <source>INSTALLED CARS :</source>
        <translation>CARROS:</translation>
    </message>
    <message>
        <source>CAR NAME :</source>
        <translation>CARRO:</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Adicionar carro</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Remove Car</source>
        <translation>Remover carro</translation>
    </message>
    <message>
        <source>Active Group</source>
        <translation>Grupo ativo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Adicionar carro</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>Re&amp;mover carro</translation>
    </message>
    <message>
        <source>A&amp;dd Group</source>
        <translation>Adicionar &amp;grupo</translation>
    </message>
    <message>
        <source>A&amp;ctive Group</source>
        <translation>Grupo a&amp;tivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Car &amp;Mesh Preview</source>
        <translation>Visualizar &amp;malha do carro</translation>
    </message>
    <message>
        <source>&amp;Advertisements</source>
        <translation>&amp;Anúncios</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Download Cars</source>
        <translation>&amp;Baixar carros</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Outro</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>NFS HS &amp;Tool Store</source>
        <translation>Loja de &amp;ferramentas NFS HS</translation>
    </message>
    <message>
        <source>EA &amp;Racing</source>
        <translation>EA &amp;Racing</translation>
    </message>
    <message>
        <source>&amp;Electronic Arts</source>
        <translation>&amp;Electronic Arts</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Downloading Cars</source>
        <translation>&amp;Baixar carros</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>&amp;Grupos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>NFS:HS Running</source>
        <translation>NFS:HS rodando</translation>
    </message>
    <message>
        <source>Load NFS:HS</source>
        <translation>Iniciar NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Load NFS:HS</source>
        <translation>&amp;Iniciar NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>GROUP : %1</source>
        <translation>GRUPO: %1</translation>
    </message>
    <message>
        <source>%1 (VirtualStore)</source>
        <translation>%1 (VirtualStore)</translation>
    </message>
    <message>
        <source>Enter URL of site : </source>
        <translation>Digite o URL do site: </translation>
    </message>
</context>
<context>
    <name>ui::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>WARNING : These settings are for advanced users only!</source>
        <translation>AVISO: estas configurações são só para usuários avançados!</translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <source>&amp;Use settings from Microsoft Internet Explorer</source>
        <translation>&amp;Usar configurações do Microsoft Internet Explorer</translation>
    </message>
    <message>
        <source>&amp;Use the system&apos;s proxy settings</source>
        <translation>&amp;Usar as configurações de proxy do sistema</translation>
    </message>
    <message>
        <source>&amp;Direct Connection to the Internet</source>
        <translation>&amp;Conexão direta com a Internet</translation>
    </message>
    <message>
        <source>Use &amp;Proxy Server</source>
        <translation>Usar servidor &amp;proxy</translation>
    </message>
    <message>
        <source>Server &amp;Address :</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Tempo limite da solicitação</translation>
    </message>
    <message>
        <source>&amp;Screen Shot : </source>
        <translation>Captura de &amp;tela: </translation>
    </message>
    <message>
        <source>Do&amp;wnloading Cars : </source>
        <translation>Download de ca&amp;rros: </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ui::PrefixChooser</name>
    <message>
        <source>Choose Wine Prefix</source>
        <translation>Escolher prefixo Wine</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Choose the one to work on :</source>
        <translation>O NFS:HS está instalado em mais de um prefixo Wine. Escolha aquele com que deseja trabalhar:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Escolher pasta...</translation>
    </message>
    <message>
        <source>Choose the Wine Prefix of NFS:HS</source>
        <translation>Escolha o prefixo Wine do NFS:HS</translation>
    </message>
</context>
<context>
    <name>ui::RemoveCarDialog</name>
    <message>
        <source>Remove Car</source>
        <translation>Remover carro</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>Re&amp;mover</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
